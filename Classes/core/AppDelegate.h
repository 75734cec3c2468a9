// The application object: what is set up once per launch, and what happens in the background.
#pragma once

#include "engine/scene/Application.h"

class AppDelegate : public engine::Application {
public:
    /// Made before the window opens, so it starts on what the first frame will need.
    AppDelegate();
    /// Drops the game's singletons, so that the process can end cleanly or launch the game again.
    /// The host resets the director first.
    ~AppDelegate() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    void checkDefaultSetting();
};
