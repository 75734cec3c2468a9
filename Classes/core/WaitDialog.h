// The busy indicator that blocks every touch while a request is in flight. There is never more than one.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Layer.h"

class WaitDialog : public engine::Layer {
public:
    static void show();
    static void close();
    /// One that no closing of the others takes away: its holder removes it. Meanwhile `poll` runs every half second.
    static WaitDialog* hold(engine::Callback<> poll);
    static WaitDialog* create() { return engine::create<WaitDialog>(); }

    ~WaitDialog() override;

    void init();
    void onEnter() override;

private:
    engine::Callback<> poll;
};
