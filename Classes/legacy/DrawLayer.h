// The place of a screen for the cards of a draw. It keeps them, shows nothing and lets touches through.
#pragma once

#include "engine/scene/Layer.h"

class DrawLayer : public engine::Layer {
public:
    static DrawLayer* create(engine::Vector<engine::Object> drawn)
    {
        return engine::create<DrawLayer>(std::move(drawn));
    }

    void init(engine::Vector<engine::Object> drawn) { items = std::move(drawn); }

private:
    engine::Vector<engine::Object> items;
};
