// The mock-up of the equipment icons: a placeholder picture with a random quality and a random number of stars.
#pragma once

#include "engine/ui/ImageView.h"

class PrototypeIcon : public engine::ImageView {
public:
    void init() { setTouchEnabled(true); }
    /// Every entry draws anew, and decorates over the last.
    void onEnter() override;

private:
    engine::Sprite* checkMark = nullptr;
};

class ShirtIcon : public PrototypeIcon {
public:
    static ShirtIcon* create() { return engine::create<ShirtIcon>(); }
};

class ShortsIcon : public PrototypeIcon {
public:
    static ShortsIcon* create() { return engine::create<ShortsIcon>(); }
};

class ShoesIcon : public PrototypeIcon {
public:
    static ShoesIcon* create() { return engine::create<ShoesIcon>(); }
};
