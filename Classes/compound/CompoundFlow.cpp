/*
 * Runs a compound as a chain of server requests in which the answer to one decides the next.
 * askToCompound checks the card and either sends at once or asks about diamonds; a confirmed
 * purchase goes through compoundWithDiamonds, which first empties the wearer's slot if the card is
 * worn. The answers return through storeAnswer, parseData and finishCompound, while takeOffPending
 * and wearerId carry the state between them. Subclasses supply the formula, the request itself and
 * the picture, and must pass their compound answer to finishCompound.
 */
#include "Classes/compound/CompoundFlow.h"

#include "Classes/cards/ClothesDetailLayer.h"
#include "Classes/cards/ClothesEvolveSelectLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/Quality.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

namespace {

// Travels with the dialog and is compared with dialogAction, which tells this question from the
// screen's other dialogs.
constexpr char kBuyMissing[] = "buyProps";

// The three conditions must hold together: a blue ordinary card at level 50 passes, the same card
// at level 49 does not.
bool canBeCompounded(const ClothesCard& card)
{
    constexpr int kLowestLevel = 50;
    return card.level >= kLowestLevel && card.card_quality == quality::kBlue && card.type == Card::kOrdinaryType;
}

/// The last card of that kind that the answer lists, as the store holds it, or null.
const Card* grantedCard(std::optional<CardKind> kind, const Json& answer)
{
    // Without this check a role would fall into the shorts branch below, since whatever is not a
    // shirt reads pants_cards.
    if (!kind || kind == CardKind::Role)
        return nullptr;
    const Json::Items& listed = answer["data"][*kind == CardKind::Shirt ? "jacket_cards" : "pants_cards"].items();
    return listed.empty() ? nullptr : DataCenter::getInstance()->getClothesById(*kind, listed.back()["id"].textInt());
}

} // namespace

void CompoundFlow::onEnter()
{
    BaseLayer::onEnter();
    for (const CardKind kind : {CardKind::Shorts, CardKind::Shirt})
        observe(ClothesEvolveSelectLayer::notificationOf(kind), &CompoundFlow::loadItemIcon);
}

std::optional<CardKind> CompoundFlow::kindOfType(int formulaType) const
{
    if (formulaType == shirtType)
        return CardKind::Shirt;
    if (formulaType == shortsType)
        return CardKind::Shorts;
    return std::nullopt;
}

std::optional<CardKind> CompoundFlow::getShownKind() const
{
    if (mode == CompoundMode::Formula)
        return kindOfType(getRecipe().type);
    return mode == CompoundMode::Shirt ? CardKind::Shirt : CardKind::Shorts;
}

ClothesCard* CompoundFlow::findItem(std::optional<CardKind> kind) const
{
    return kind ? DataCenter::getInstance()->getClothesById(*kind, itemId) : nullptr;
}

void CompoundFlow::pickItem()
{
    const Recipe recipe = getRecipe();
    const auto kind = kindOfType(recipe.type);
    if (!kind)
        return;

    // Cleared before the selector opens with the address of itemId, so as long as nothing is
    // picked askToCompound refuses to go on.
    itemId = 0;
    const Groups<ClothesCard> candidates{
        {recipe.name, DataCenter::getInstance()->getBlueClothes(*kind, recipe.equipId, true)}};
    addChild(ClothesEvolveSelectLayer::create(*kind, candidates, &itemId));
}

void CompoundFlow::explainMaterial(int index)
{
    constexpr const char* kExplanations[] = {
        "高级面料是制作紫色品质装备的必备材料，挑战赛战斗中概率掉落",
        "合成纤维是制作紫色品质装备的必备材料，常规赛战斗中概率掉落",
        "强化液是制作紫色品质装备的必备材料，可在竞技场中使用积分兑换",
    };
    showAlertDialog(kExplanations[index], "", DialogType::OneButton);
}

void CompoundFlow::askToCompound()
{
    const Recipe recipe = getRecipe();
    if (itemId == 0 || recipe.fid == 0)
        return Toast::show("材料或配方不足");
    if (const ClothesCard* item = findItem(kindOfType(recipe.type)); item && !canBeCompounded(*item))
        return Toast::show(format("蓝色满级球队%s才能合成", item->traits().noun));

    // A price of 0 sends the request at once with nothing to buy; otherwise it waits for the
    // player's answer in DialogButtonClicked.
    if (needStone == 0)
        sendCompound(false);
    else
        showAlertDialog(format("是否花费%d钻石补上缺少的材料？", needStone), kBuyMissing, DialogType::TwoButtons);
}

void CompoundFlow::DialogButtonClicked(int button, int dialogTag)
{
    if (dialogAction != kBuyMissing)
        BaseLayer::DialogButtonClicked(button, dialogTag);
    else if (button == kConfirmButton)
        compoundWithDiamonds();
}

void CompoundFlow::compoundWithDiamonds()
{
    const auto kind = kindOfType(getRecipe().type);
    const ClothesCard* item = findItem(kind);
    if (kind && !item)
        return;

    const int wearer = DataCenter::getInstance()->getWearerId(item);
    if (wearer == 0)
        return sendCompound(needStone != 0);

    // Both are set before the request: wear reads wearerId, and finishWearing needs the flag to
    // see that the answer belongs to the take-off. Card id 0 leaves the slot empty.
    takeOffPending = true;
    wearerId = wearer;
    wear(item->getKind(), 0);
}

void CompoundFlow::wear(CardKind kind, int cardId)
{
    if (kind == CardKind::Shirt)
        GameRequest::getInstance()->replaceShirt(wearerId, cardId, this);
    else
        GameRequest::getInstance()->replaceShort(wearerId, cardId, this);
}

void CompoundFlow::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag != "shirtCardReplace" && tag != "shortCardReplace")
        return;
    DataCenter& store = *DataCenter::getInstance();
    store.updateSelfInfo(json["data"]["user_info"]);
    store.updateSomeRoleCards(json["data"]["role_cards"]);
    post("attackDefenceChange");
}

void CompoundFlow::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (tag == "shirtCardReplace" || tag == "shortCardReplace")
        finishWearing();
}

// Serves two answers that carry the same tags. With takeOffPending set the old card has just come
// off, so the compound is sent; once finishCompound has cleared it, the new card has just been put
// on, so the change is announced and the screen closes.
void CompoundFlow::finishWearing()
{
    DataCenter& store = *DataCenter::getInstance();
    if (takeOffPending)
        return sendCompound(needStone != 0);

    post("oneRoleChange", store.getRoleById(wearerId));
    close();
}

void CompoundFlow::finishCompound(const std::string& body, const Json& json)
{
    // From the sent form: the player may have chosen another formula or card since.
    const auto kind = kindOfType(toInt(CommonUtil::valueForKeyInData(body, "type")));
    const int consumedId = toInt(CommonUtil::valueForKeyInData(body, "eid"));
    DataCenter& store = *DataCenter::getInstance();
    // With nothing to buy a card is compounded where it is worn, and the answer dresses its wearer anew.
    const int stillWornBy = kind ? store.getWearerId(store.getClothesById(*kind, consumedId)) : 0;

    TDCCItem::onPurchase("装备合成", 1, needStone);
    // Has to come before grantedCard, which looks the new card up in the store.
    GetHandle::getInstance()->updateGet(json);
    if (isRunning())
        rewards::reveal(door::grant().get());
    const Card* granted = grantedCard(kind, json);
    if (kind) {
        store.delCardById(*kind, consumedId);
        post(traitsOf(*kind).listChange);
    }
    if (stillWornBy != 0)
        post("oneRoleChange", store.getRoleById(stillWornBy));
    post("attackDefenceChange");

    // The flag is cleared before wear sends its request, so the next wearing answer takes the
    // closing branch of finishWearing. If no card was granted, the flag is cleared all the same
    // and the screen closes at once.
    if (std::exchange(takeOffPending, false) && granted)
        wear(granted->getKind(), granted->id);
    else
        close();
}

void CompoundFlow::close()
{
    // A detail screen beneath would go on showing the card that is gone.
    Node* detail = as<ClothesDetailLayer>(getParent());
    (detail ? detail : this)->removeFromParent();
}
