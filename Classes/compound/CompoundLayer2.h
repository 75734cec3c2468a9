// Turns a blue shirt or pair of shorts into one particular purple card, with that card's formula and fragments.
#pragma once

#include "Classes/compound/CompoundBoard.h"
#include "Classes/compound/CompoundFlow.h"

class CompoundLayer2 : public CompoundFlow {
public:
    static CompoundLayer2* create(CompoundMode mode) { return engine::create<CompoundLayer2>(mode); }
    CompoundLayer2();
    void onEnter() override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

    void setFormula(const Formula2& chosen) { formula = chosen; }

private:
    Recipe getRecipe() const override { return {formula.fid, formula.type, formula.equip_id, formula.name}; }
    void sendCompound(bool buyMissing) override;
    void loadItemIcon() override;

    void buildBoard();
    std::string getFormulaTitle() const;
    void showSlotIcons(const char* fragmentFolder);
    void loadItem();
    void getInfo();
    /// After a failed answer about the formula: the board shows none, and nothing is compounded.
    void forgetFormula();

    void touchItem();
    void touchFormula();
    void touchFragment();
    void chooseFormula2(engine::Object* chosen);
    void assignFragChanged();

    /// Its fid is 0 until one is chosen.
    Formula2 formula;
    CompoundBoard::Materials materials;
    Frag fragment;

    CompoundBoard* board = nullptr;
    CompoundBoard::Slot formulaSlot;
    CompoundBoard::Slot fragmentSlot;
};
