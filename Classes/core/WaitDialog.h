// The busy indicator that blocks every touch while a request is in flight. There is never more than one.
#pragma once

#include "engine/scene/Layer.h"

class WaitDialog : public engine::Layer {
public:
    static void show();
    static void close();
    static WaitDialog* create() { return engine::create<WaitDialog>(); }

    ~WaitDialog() override;

    void init();
    void onEnter() override;
};
