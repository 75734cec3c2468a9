// The place of a loading screen. It shows nothing and lets touches through.
#pragma once

#include "engine/scene/Layer.h"

class LoadingLayer : public engine::Layer {
public:
    static LoadingLayer* create() { return engine::create<LoadingLayer>(); }
};
