// The two buttons that slide apart over a tapped card in the bag: its detail screen, and an immediate sale.
// Any other touch closes the menu and goes on to what lies beneath.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/Card.h"
#include "Classes/widgets/PageFrame.h"

class MenuLayer : public BaseLayer {
public:
    static MenuLayer* create(Card* card, engine::Vec2 point) { return engine::create<MenuLayer>(card, point); }
    void init(Card* tapped, engine::Vec2 point);
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void slideOut(const ButtonPictures& pictures, float distance, engine::Callback<engine::Widget*> tapped);
    void showInfo();
    void sell();
    void close() { removeFromParent(); }

    engine::Ref<Card> card;
    engine::Vec2 origin;
};
