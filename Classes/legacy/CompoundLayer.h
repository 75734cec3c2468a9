// The first compounding screen: a team's formula turns its blue clothes into a random purple card of that team.
#pragma once

#include "Classes/compound/CompoundBoard.h"
#include "Classes/compound/CompoundFlow.h"

class CompoundLayer : public CompoundFlow {
public:
    static CompoundLayer* create(CompoundMode mode) { return engine::create<CompoundLayer>(mode); }
    CompoundLayer() : CompoundFlow(static_cast<int>(CardKind::Shirt), static_cast<int>(CardKind::Shorts)) {}
    void onEnter() override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

    void setFormula(const Formula& chosen) { formula = chosen; }

private:
    Recipe getRecipe() const override { return {formula.fid, formula.type, formula.equip_id, formula.name}; }
    void sendCompound(bool buyMissing) override;
    void loadItemIcon() override;

    std::string getFormulaTitle() const { return formula.name.empty() ? "配方" : formula.name; }
    void loadItem();
    void getInfo();
    void FormulaChange();

    /// Opened with a card, the screen learns its formula from the server.
    Formula formula;
    CompoundBoard::Materials materials;

    CompoundBoard* board = nullptr;
    CompoundBoard::Slot formulaSlot;
};
