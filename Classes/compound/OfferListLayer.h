// A page that lists purple cards under group headings, one row each: the base of the formula picker and of the
// specific exchange.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/Card.h"
#include "engine/Engine.h"

class OfferListLayer : public BaseLayer {
protected:
    void buildPage(std::string titlePicture);
    void clearRows() { listView->removeAllItems(); }
    void addHeading(std::string group);
    engine::ImageView* addRow();

    /// The card's icon in a purple frame, with its name across the foot.
    static engine::Node* createCardIcon(engine::Sprite* picture, std::string name, float fontSize);
    static engine::Sprite* createCardPicture(CardKind kind, const std::string& code);

private:
    engine::ListView* listView = nullptr;
};
