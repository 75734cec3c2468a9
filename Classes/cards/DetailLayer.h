// What the detail screens of players, clothes and shoes share: two panels that scroll, above a bar of buttons.
#pragma once

#include "Classes/cards/CardPanel.h"
#include "Classes/core/BaseLayer.h"
#include "Classes/widgets/PageFrame.h"

class DetailLayer : public BaseLayer {
public:
    /// The detail screen of a player, shirt or shorts card.
    static DetailLayer* createFor(Card* card);

protected:
    /// Where the screens that its buttons open lie; its own content is all beneath.
    static constexpr int kActionOrder = 3;
    static constexpr engine::Color kDescriptionColor{79, 35, 38};
    static constexpr engine::Color kEffectColor{100, 10, 1};

    /// What each button of a card's bar does. The second differs by kind; an empty `replace` leaves its button out.
    struct Actions {
        engine::Callback<> train;
        ButtonPictures specialPictures;
        engine::Callback<> special;
        engine::Callback<> evolve;
        engine::Callback<> replace;
    };

    /// A card from the catalogue has no id, and can only be looked at.
    static bool canBeWorkedOn(const Card& card);

    void buildPage(std::string titlePicture, std::string name);
    void addActionButtons(const Actions& actions);
    void addCloseButton();

    CardPanel* upperPanel = nullptr;
    engine::Node* lowerPanel = nullptr;
    engine::Node* bar = nullptr;
    engine::Button* trainButton = nullptr;
};
