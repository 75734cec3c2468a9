// The upper panel of the detail and star-upgrade screens: a large face, with its name beside it.
#pragma once

#include "Classes/widgets/CardFace.h"

#include <string>

class CardPanel : public engine::ImageView {
public:
    /// The height of its centre in the screen's scrolling area.
    static constexpr float kCentreY = 636;
    static constexpr float kNameX = 348;

    static CardPanel* create(std::string name) { return engine::create<CardPanel>(std::move(name)); }
    void init(std::string name);

    /// A RoleWidget or a ClothesWidget, by the card's kind.
    static CardFace* createFace(Card* card);

    /// Takes the place of the face shown so far.
    CardFace* showFace(CardFace* shown);

private:
    CardFace* face = nullptr;
};
