// Turns a notification that bears a guide's name into a running tutorial overlay.
#pragma once

#include "Classes/data/Guide.h"

class GuideListener : public engine::Object {
public:
    /// The call that creates the listener also has it observe the name of every guide in the store.
    static GuideListener* getInstance();
    static void destroyInstance();

    ~GuideListener() override;

    void loadConfig();

private:
    /// The guide is chosen by the object's text, not by the notification's name.
    void handleGuide(engine::Object* name);
    static void loadGuide(Guide* guide);

    engine::Ref<Guide> currentGuide;
};
