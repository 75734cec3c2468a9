/*
 * Shows one formula with its price, materials and fragments on a CompoundBoard and keeps them in
 * step with the player's choices. A chosen formula goes through chooseFormula2 to getInfo; the
 * answer tagged formula2 fills needStone, materials and fragment, and loadItem draws them. If that
 * request fails, forgetFormula empties the board again. Compounding runs through the inherited
 * flow, which calls sendCompound for the request and gets its answer from parseData. A formula.fid
 * of 0 means that none is chosen.
 */
#include "Classes/compound/CompoundLayer2.h"

#include "Classes/compound/AssignExchangeLayer.h"
#include "Classes/compound/SelectFormulaLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"

using namespace engine;

namespace {

constexpr CompoundBoard::Plan kPlan{
    .rules = "蓝色装备50级后可以升为特定紫色装备，需要消耗特定配方、特定碎片及材料。配方必须要有；碎片及材料缺少时，需"
             "要消耗钻石才能合成。注意：在身上的装备会先卸下!!!",
    .pictureAboveCentre = 50,
    .itemY = 656,
    .materialsAt = {{{88, 478}, {80, 298}, {520, 298}}},
};

// Formula types as CompoundFlow compares them: kindOfType(7) gives Shirt, kindOfType(8) gives
// Shorts, and another number gives no kind.
constexpr int kShirtFormula = 7;
constexpr int kShortsFormula = 8;
constexpr char kAnyFragment[] = "特定碎片";
// Tags by which forgetFormula finds the icons again to remove them.
constexpr int kFormulaIconTag = 10;
constexpr int kFragmentIconTag = 11;

} // namespace

CompoundLayer2::CompoundLayer2() : CompoundFlow(kShirtFormula, kShortsFormula) {}

void CompoundLayer2::onEnter()
{
    CompoundFlow::onEnter();
    observe("chooseFormula2", &CompoundLayer2::chooseFormula2);
    observe("assignFragChanged", &CompoundLayer2::assignFragChanged);

    // The board has to exist first, because loadItemIcon and the answer to getInfo both draw on
    // it.
    buildBoard();
    if (mode == CompoundMode::Formula)
        getInfo();
    else
        loadItemIcon();
}

void CompoundLayer2::buildBoard()
{
    board = CompoundBoard::addTo(*this, kPlan,
                                 {.compound = [this] { askToCompound(); },
                                  .item = [this] { touchItem(); },
                                  .material = [this](int index) { explainMaterial(index); }});
    formulaSlot = board->addFormulaSlot({508, 478}, getFormulaTitle(), {this, &CompoundLayer2::touchFormula});
    fragmentSlot =
        board->addPricedSlot({windowSize().width / 2, 210}, kAnyFragment, {this, &CompoundLayer2::touchFragment});
    showSlotIcons("mall");
}

std::string CompoundLayer2::getFormulaTitle() const
{
    return formula.name.empty() ? "特定配方" : formula.name + "配方";
}

void CompoundLayer2::showSlotIcons(const char* fragmentFolder)
{
    if (formula.fid == 0)
        return;

    formulaSlot.addIcon("icon/middle/pf.png", 0.8f, kFormulaIconTag);
    if (const auto kind = getShownKind())
        fragmentSlot.addIcon(format("%s/%sIcon.png", fragmentFolder, kind == CardKind::Shirt ? "shirt" : "short"), 0.9f,
                             kFragmentIconTag);
}

void CompoundLayer2::loadItemIcon()
{
    const auto kind = getShownKind();
    if (!kind)
        return;

    board->removeItem();
    const ClothesCard* item = findItem(kind);
    Sprite* picture = item ? board->addItem(*item) : nullptr;
    // The formula's picture is placed on the blue card's, so it needs both a card on the board and
    // a chosen formula.
    if (picture && formula.fid != 0 && !formula.pic.empty())
        picture->place(CompoundBoard::createLargePicture(*kind, formula.pic), {.at = picture->getCentre()});
}

void CompoundLayer2::loadItem()
{
    board->showNeeds(needStone, materials);
    formulaSlot.name->setText(getFormulaTitle());
    fragmentSlot.name->setText(fragment.name.empty() ? kAnyFragment : fragment.name + "碎片");
    fragmentSlot.showCount(fragment.num, fragment.need_num);
    fragmentSlot.showPrice(fragment.price);
    showSlotIcons("compound");
}

void CompoundLayer2::getInfo()
{
    showWaitDialog();
    // The callback holds a Ref to the layer, so forgetFormula still has a live object if the
    // screen is closed before the failure arrives.
    GameRequest::watchFailures([this] { GameRequest::getInstance()->formula2Info(formula.fid, this); },
                               [self = Ref<CompoundLayer2>(this)] { self->forgetFormula(); });
}

void CompoundLayer2::forgetFormula()
{
    // What the board shows belongs to the formula before, and its price would be paid for this one.
    formula = {};
    needStone = 0;
    materials = {};
    fragment = {};
    board->clearNeeds();
    fragmentSlot.clearNeeds();
    formulaSlot.name->setText(getFormulaTitle());
    fragmentSlot.name->setText(kAnyFragment);
    formulaSlot.button->removeChildByTag(kFormulaIconTag);
    fragmentSlot.button->removeChildByTag(kFragmentIconTag);
    // A screen opened with a card keeps that card and just redraws it without the formula's
    // picture.
    if (mode != CompoundMode::Formula)
        return loadItemIcon();
    // Only the formula said which kind of card this is.
    itemId = 0;
    board->removeItem();
}

void CompoundLayer2::sendCompound(bool buyMissing)
{
    GameRequest::getInstance()->compound2(formula.type, itemId, formula.fid, buyMissing, this);
}

void CompoundLayer2::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    if (tag == "formula2") {
        const Json& data = json["data"];
        // loadItem comes last because it draws from the three members filled here.
        needStone = data["need_stone"].textInt();
        CompoundBoard::loadMaterials(materials, data["props"]);
        fragment.loadFromValue(data["frag"]);
        loadItem();
    } else if (tag == "compound2") {
        finishCompound(body, json);
    } else {
        CompoundFlow::parseData(body, tag, json);
    }
}

void CompoundLayer2::touchItem()
{
    if (formula.fid != 0)
        pickItem();
    else if (itemId != 0)
        Toast::show("请选择特定配方");
    else
        log("*** should not be here ***");
}

void CompoundLayer2::touchFormula()
{
    // With a card on the board the selector is opened for its card_id; in formula mode, or when no
    // card is found, it is opened with kAnyCard.
    const ClothesCard* item = mode == CompoundMode::Formula ? nullptr : findItem(getShownKind());
    addChild(SelectFormulaLayer::create(item ? item->card_id : SelectFormulaLayer::kAnyCard));
}

void CompoundLayer2::touchFragment()
{
    if (formula.fid == 0)
        Toast::show("请先选择配方");
    else if (const auto kind = kindOfType(formula.type))
        addChild(AssignExchangeLayer::create(*kind));
}

void CompoundLayer2::chooseFormula2(Object* chosen)
{
    const auto* record = as<Formula2>(chosen);
    if (!record)
        return;

    // Set before the steps below, since kindOfType, loadItemIcon and getInfo work from the stored
    // formula.
    setFormula(*record);
    if (const auto kind = kindOfType(formula.type)) {
        const ClothesCard* item = findItem(kind);
        // A card that this formula does not take is dropped: with card_id 12 on the board and
        // equip_id 15 in the formula, itemId becomes 0 and askToCompound refuses until a card is
        // picked.
        if (!item || item->card_id != formula.equip_id)
            itemId = 0;
    }
    // The last formula's price must not be quoted for this one, even if the request fails.
    needStone = 0;
    board->clearTotal();

    loadItemIcon();
    getInfo();
}

void CompoundLayer2::assignFragChanged()
{
    const auto kind = kindOfType(formula.type);
    // An id of 0 means that no fragment is loaded, so there is no count to refresh.
    if (fragment.id == 0 || !kind)
        return;

    if (const AssignUIItem* offer = DataCenter::getInstance()->getAssignItemById(*kind, fragment.id)) {
        fragment.num = offer->my_frag;
        fragmentSlot.showCount(fragment.num, fragment.need_num);
    }
}
