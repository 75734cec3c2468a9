// A short message that pops up in the middle of the screen, rises and goes by itself.
#pragma once

#include "engine/scene/Node.h"

class Toast : public engine::Node {
public:
    static void show(std::string text);
    static Toast* create(std::string text) { return engine::create<Toast>(std::move(text)); }

    void init(std::string text);
    void onEnter() override;

private:
    std::string text;
};
