/*
 * Supplies the steps from the store to a selection list: inBag fetches one quality, filterByType
 * drops unwanted types, byQuality gathers the sections and createList wraps them in the right
 * widget. The remaining functions read a selection back, to decide on a warning or to name its
 * cards in a request.
 */
#include "Classes/cards/CardLists.h"

#include "Classes/data/DataCenter.h"
#include "Classes/select/SelectClothesList.h"
#include "Classes/select/SelectRoleList.h"

using namespace engine;

namespace cards {

SelectSections byQuality(quality::Order order, const CardsOfQuality& cardsOf)
{
    SelectSections sections;
    // Indexing creates the section even when no card is appended to it. The order affects only the
    // key, not which qualities are asked for.
    for (int shown = quality::kGreen; shown <= quality::kOrange; ++shown)
        records::append(sections[quality::sectionKey(shown, order)], cardsOf(shown));
    return sections;
}

Vector<Card> inBag(CardKind kind, int quality, bool allowInUse)
{
    const DataCenter* store = DataCenter::getInstance();
    if (kind == CardKind::Role)
        return store->getCardsWithQuality(kind, quality, allowInUse, 0);
    return records::castAll<Card>(store->getClothesWithQuality(quality, allowInUse, 0));
}

Vector<Card> filterByType(Vector<Card> list, std::initializer_list<int> types)
{
    std::erase_if(list, [&](const Card* card) { return std::ranges::count(types, card->type) > 0; });
    return list;
}

SelectList* createList(CardKind kind, SelectSections sections, Picking picking)
{
    // The two flags passed to the lists are always opposites.
    const bool many = picking == Picking::Many;
    if (kind == CardKind::Role)
        return SelectRoleList::create(std::move(sections), many, !many);
    return SelectClothesList::create(std::move(sections), many, !many);
}

const char* pickerTitle(CardKind kind)
{
    constexpr const char* kTitles[] = {"replace/ghqy.png", "replace/ghyf.png", "replace/ghqk.png"};
    // Indexed by the kind's number, so the pictures must stay in the order of CardKind.
    return kTitles[static_cast<int>(kind)];
}

bool holdsRareCard(const Vector<Card>& list)
{
    // Both conditions must hold for the same card: a purple card of another type does not count.
    return std::ranges::any_of(list, [](const Card* card) {
        return card->type == Card::kOrdinaryType && card->card_quality > quality::kBlue;
    });
}

std::string joinIds(const Vector<Card>& list, CardKind kind)
{
    std::string ids;
    for (const Card* card : list) {
        // Other kinds are skipped, so a mixed selection can be joined once for each kind. Ids 7
        // and 9 give "7,9"; no match gives an empty string.
        if (card->getKind() == kind)
            ids += (ids.empty() ? "" : ",") + std::to_string(card->id);
    }
    return ids;
}

} // namespace cards
