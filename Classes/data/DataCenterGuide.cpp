// Which cards the tutorial asks the player to pick.
#include "Classes/data/DataCenter.h"

#include "Classes/data/Quality.h"
#include "Classes/data/RecordList.h"

using namespace engine;

namespace {

// Picks the cards for steps of the tutorial and stores their ids in the guide fields. The handle
// methods walk the owned cards and return whether the step has all the ids it needs. The fields
// outlast a call: some are cleared first and others keep an earlier choice, so handleGuide16
// builds on the guideRoleId1 that handleGuide1 may have set.
constexpr std::string_view kFirstRecruit = "岩峰立远";
constexpr std::string_view kSecondRecruit = "冷泉澈";
constexpr std::string_view kDrawnRecruit = "林溪文和";
constexpr std::string_view kExchangedClothes = "澄南";
constexpr int kTrainingMaterialType = 3;

bool isPlayer(const RoleCard& card, std::string_view name, int quality)
{
    return card.card_name == name && card.card_quality == quality;
}

bool isSparePlayer(const RoleCard& card, std::string_view name, int quality)
{
    return isPlayer(card, name, quality) && !card.isInTeam();
}

/// Leaves the id alone when no card passes.
template <class Test>
void pickFirst(const Vector<RoleCard>& cards, int& id, Test test)
{
    if (const RoleCard* card = records::findIf(cards, test))
        id = card->id;
}

// Every player counts as a possible wearer here, in the team or not.
template <class T>
Vector<T> unworn(const DataCenter& store, const Vector<T>& clothes)
{
    return records::filter(clothes, [&](const ClothesCard& card) { return store.getWearerId(&card) == 0; });
}

/// Stops as soon as both ids are set. Each walk starts afresh: an id of an earlier one may name a card that has been
/// sold, worn or used up since, and a guide pointing at it would wait for ever.
template <class T>
bool pickExchangedClothes(const Vector<T>& clothes, int& toWearId, int& materialId)
{
    toWearId = materialId = 0;
    for (const ClothesCard* card : clothes) {
        // The name is tested first, so clothes with this name are never taken as the material,
        // whatever their type.
        if (card->name == kExchangedClothes)
            toWearId = card->id;
        else if (card->type == kTrainingMaterialType)
            materialId = card->id;
        if (toWearId != 0 && materialId != 0)
            return true;
    }
    return false;
}

// Has no early return, so the last match in the collection wins: ordinary clothes with ids 4 and
// then 9 give 9. This picks the newest because addSomeCards appends.
template <class T>
bool pickNewestClothes(const Vector<T>& clothes, int& toWearId, int& materialId)
{
    toWearId = materialId = 0;
    for (const ClothesCard* card : clothes) {
        if (card->type == Card::kOrdinaryType)
            toWearId = card->id;
        else if (card->type == kTrainingMaterialType)
            materialId = card->id;
    }
    return toWearId != 0 && materialId != 0;
}

} // namespace

bool DataCenter::handleGuide1()
{
    // Flags are needed because the id fields may still hold values from an earlier call, so an id
    // other than 0 would not prove that this walk found a card.
    bool foundRecruit = false;
    bool foundMaterial = false;
    for (const RoleCard* card : roleCards) {
        if (isSparePlayer(*card, kFirstRecruit, quality::kBlue)) {
            guideRoleId1 = card->id;
            foundRecruit = true;
        } else if (card->type == kTrainingMaterialType) {
            guideRoleId2 = card->id;
            foundMaterial = true;
        }
        if (foundRecruit && foundMaterial)
            return true;
    }
    return false;
}

bool DataCenter::handleExchangeGuide()
{
    // Both picks run before the results are joined, so the ids of the shorts are refreshed even
    // when the shirts fail.
    const bool shirts = pickExchangedClothes(unworn(*this, shirtCards), guideShirtId1, guideShirtId2);
    const bool shorts = pickExchangedClothes(unworn(*this, shortsCards), guideShortId1, guideShortId2);
    return shirts && shorts;
}

bool DataCenter::handleGuideNRW()
{
    // Cleared because the result is read from the ids themselves; a leftover would pass as found.
    guideRoleId3 = guideRoleId4 = 0;
    for (const RoleCard* card : roleCards) {
        if (isSparePlayer(*card, kSecondRecruit, quality::kBlue))
            guideRoleId3 = card->id;
        else if (card->type == kTrainingMaterialType)
            guideRoleId4 = card->id;
    }
    const bool shirts = pickNewestClothes(unworn(*this, shirtCards), guideShirtId3, guideShirtId4);
    const bool shorts = pickNewestClothes(unworn(*this, shortsCards), guideShortId3, guideShortId4);
    return guideRoleId3 != 0 && guideRoleId4 != 0 && shirts && shorts;
}

bool DataCenter::handleGuide16()
{
    guideRoleId5 = 0;
    pickFirst(roleCards, guideRoleId5,
              [](const RoleCard& card) { return isSparePlayer(card, kFirstRecruit, quality::kPurple); });
    // An id chosen earlier is kept. Only when there is none does any blue copy do, even one in the
    // team, which handleGuide1 would not accept.
    if (guideRoleId1 == 0)
        pickFirst(roleCards, guideRoleId1,
                  [](const RoleCard& card) { return isPlayer(card, kFirstRecruit, quality::kBlue); });
    return guideRoleId1 != 0 && guideRoleId5 != 0;
}

void DataCenter::loadZUVA()
{
    // When no card passes, guideRoleId6 keeps its earlier value, and the caller is not told.
    pickFirst(roleCards, guideRoleId6,
              [](const RoleCard& card) { return isPlayer(card, kDrawnRecruit, quality::kBlue); });
}
