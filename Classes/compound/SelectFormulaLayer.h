// The list from which the player picks a specific formula. It posts "chooseFormula2" with the record, and closes.
#pragma once

#include "Classes/compound/OfferListLayer.h"
#include "Classes/data/ItemRecords.h"

class SelectFormulaLayer : public OfferListLayer {
public:
    static constexpr int kAnyCard = 0;

    /// Lists only the formulas for the blue card with this card_id.
    static SelectFormulaLayer* create(int equipId) { return engine::create<SelectFormulaLayer>(equipId); }
    void init(int cardId);
    void onEnter() override;

private:
    void show();
    void addFormula(Formula2* formula);
    void fillFormula(engine::ImageView& row, Formula2* formula);
    void touchEvent(engine::Widget* sender);

    int equipId = kAnyCard;
};
