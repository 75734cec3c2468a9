/*
 * Runs the compounding screen: this class keeps the formula and the materials, and the board draws
 * them. Entering builds the board and its formula slot, then asks the server for the details. The
 * answer fills the fields and loadItem shows them; later, "formulaChange" brings a fresh formula
 * from DataCenter and shows it the same way.
 */
#include "Classes/legacy/CompoundLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/legacy/MaterialLayer.h"

using namespace engine;

namespace {

constexpr CompoundBoard::Plan kPlan{
    .rules = "蓝色装备50级后可以升为紫色装备，需要消耗配方及材料。配方必须要有；材料缺少时，需要消耗钻石才能合成。合成"
             "得到的装备是从当前装备所属球队里随机一个特定球员的装备。注意：在身上的装备会先卸下!!!",
    .pictureAboveCentre = 0,
    .itemY = 526,
    .materialsAt = {{{104, 428}, {80, 258}, {520, 258}}},
};

} // namespace

void CompoundLayer::onEnter()
{
    CompoundFlow::onEnter();
    observe("formulaChange", &CompoundLayer::FormulaChange);

    board = CompoundBoard::addTo(*this, kPlan,
                                 {.compound = [this] { askToCompound(); },
                                  .item = [this] { pickItem(); },
                                  .material = [this](int index) { explainMaterial(index); }});
    // The slot must be complete before getInfo asks, because loadItem writes its count and name
    // when the answer comes.
    formulaSlot = board->addFormulaSlot({492, 428}, getFormulaTitle(), [this] { addChild(MaterialLayer::create()); });
    formulaSlot.addIcon("icon/middle/pf.png", 0.8f);
    formulaSlot.addCount();

    loadItemIcon();
    getInfo();
}

void CompoundLayer::loadItemIcon()
{
    // Without a matching item the board is left without one.
    if (const ClothesCard* item = findItem(getShownKind()))
        board->addItem(*item);
}

void CompoundLayer::loadItem()
{
    board->showNeeds(needStone, materials);
    formulaSlot.showCount(formula.num, formula.need_num);
    formulaSlot.name->setText(getFormulaTitle());
}

void CompoundLayer::getInfo()
{
    showWaitDialog();
    // Sends the formula's id as it stands, whether set by setFormula or still the default; the
    // answer then replaces the formula.
    GameRequest::getInstance()->equipCompoundInfo(static_cast<int>(mode), formula.fid, itemId, this);
}

void CompoundLayer::FormulaChange()
{
    // If the store has no such formula, the one held stays and is shown again.
    if (const Formula* stored = DataCenter::getInstance()->getFormulaById(formula.fid))
        formula = *stored;
    loadItem();
}

void CompoundLayer::sendCompound(bool buyMissing)
{
    GameRequest::getInstance()->equipCompound(formula.type, itemId, formula.fid, buyMissing, this);
}

void CompoundLayer::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    if (tag == "equipCompoundInfo") {
        const Json& data = json["data"];
        // All three parts are read before loadItem, which shows them together.
        needStone = data["need_stone"].textInt();
        formula.loadFromValue(data["formula"]);
        CompoundBoard::loadMaterials(materials, data["props"]);
        loadItem();
    } else if (tag == "equipCompound") {
        finishCompound(body, json);
    } else {
        CompoundFlow::parseData(body, tag, json);
    }
}
