/*
 * Supplies the steps of a replacement that are particular to clothes: titles and tags, the
 * request, and the handling of its answer. The wearer's id decides both what the button says and
 * whom the request is for.
 */
#include "Classes/cards/ReplaceClothesLayer.h"

#include "Classes/cards/CardLists.h"
#include "Classes/cards/TeamChange.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"

using namespace engine;

ReplaceClothesLayer* ReplaceClothesLayer::create(CardKind kind, ClothesCard* worn)
{
    if (kind == CardKind::Shirt)
        return ReplaceShirtLayer::create(as<ShirtCard>(worn));
    return ReplaceShortsLayer::create(as<ShortsCard>(worn));
}

void ReplaceClothesLayer::init(CardKind clothes, ClothesCard* worn)
{
    kind = clothes;
    current = worn;
}

ReplaceLayer::Traits ReplaceClothesLayer::traits() const
{
    if (kind == CardKind::Shirt)
        return {cards::pickerTitle(kind), "shirtCardReplace", "shirtreplace"};
    return {cards::pickerTitle(kind), "shortCardReplace", "shortreplace"};
}

bool ReplaceClothesLayer::replacesSomething() const
{
    const RoleCard* wearer = DataCenter::getInstance()->getRoleById(roleId);
    // A player who is not found counts as wearing nothing, so the button offers to wear, not to
    // replace.
    return wearer && wearer->wornId(kind) != 0;
}

void ReplaceClothesLayer::send(BaseModel* pick)
{
    // Both requests take the same arguments, so only the member function is chosen by kind.
    const auto request = kind == CardKind::Shirt ? &GameRequest::replaceShirt : &GameRequest::replaceShort;
    (GameRequest::getInstance()->*request)(roleId, as<Card>(pick)->id, this);
}

void ReplaceClothesLayer::applyAnswer(const std::string& body, const Json& data)
{
    // Applied first, so that the announcement finds the new data in place.
    teamChange::apply(data);
    teamChange::announceWearer(body);
}
