/*
 * Keeps the table of what differs by kind of card, and merges the fields that all kinds share.
 */
#include "Classes/data/Card.h"

#include "Classes/data/ConfigRecords.h"
#include "Classes/data/Fields.h"

using namespace engine;

const CardTraits& traitsOf(CardKind kind)
{
    // The rows stand in the order of CardKind, whose value is the index: Shorts is 2 and takes the
    // third row. A new kind needs its row at its own number.
    static constexpr CardTraits kTraits[] = {
        {"球员", ItemCode::RoleCard, "role_cards", "roleCardsChange", "oneRoleChange", LevelConfig::kRoleKind},
        {"球衣", ItemCode::ShirtCard, "jacket_cards", "shirtCardsChange", "oneShirtChange", LevelConfig::kClothesKind},
        {"球裤", ItemCode::ShortsCard, "pants_cards", "shortCardsChange", "oneShortChange", LevelConfig::kClothesKind},
    };
    return kTraits[static_cast<int>(kind)];
}

// An object with just "id" and "star" changes those two and leaves the rest of the card alone.
void Card::loadFromValue(const Json& json)
{
    fields::whenPresent(json, "id", id);
    fields::whenPresent(json, "card_id", card_id);
    fields::whenPresent(json, "userid", userid);
    fields::whenPresent(json, "card_quality", card_quality);
    fields::whenPresent(json, "star", star);
    fields::whenPresent(json, "type", type);
    fields::whenPresent(json, "exp_exchange", exp_exchange);
    fields::whenPresent(json, "card_desc", card_desc);
    fields::whenPresent(json, "v_rate", v_rate);
    fields::whenPresent(json, "v_atk", v_atk);
    fields::whenPresent(json, "v_def", v_def);
}
