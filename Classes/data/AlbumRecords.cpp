/*
 * Fills the catalogue's entries from their rows, and merges detail answers into cards that exist
 * from construction on. For clothes, the record's kind picks which of its two cards takes the
 * answer.
 */
#include "Classes/data/AlbumRecords.h"

#include "Classes/data/Fields.h"

using namespace engine;

void AlbumRole::loadFromValue(const Json& json)
{
    fields::always(json, "card_id", card_id);
    fields::always(json, "card_name", card_name);
    fields::always(json, "card_ico", card_ico);
    fields::always(json, "card_quality", card_quality);
}

void AlbumClothes::loadFromValue(const Json& json)
{
    fields::always(json, "card_id", card_id);
    fields::always(json, "name", name);
    fields::always(json, "pic", pic);
    fields::always(json, "quality", quality);
    fields::always(json, "type", type);
}

AlbumRoleInfo::AlbumRoleInfo()
{
    // A new card's type is 0, not the ordinary one, and an answer without the key leaves the type
    // as it is, so it is set here.
    card->type = Card::kOrdinaryType;
    card->card_level = 1;
}

void AlbumRoleInfo::loadFromValue(const Json& json)
{
    card->loadFromValue(json);
}

AlbumClothesInfo::AlbumClothesInfo()
{
    shirt->type = shorts->type = Card::kOrdinaryType;
    shirt->level = shorts->level = 1;
}

void AlbumClothesInfo::loadFromValue(const Json& json)
{
    // With kind still at its initial 0, selected gives null and the answer is dropped.
    if (ClothesCard* card = selected())
        card->loadFromValue(json);
}

ClothesCard* AlbumClothesInfo::selected() const
{
    switch (static_cast<CardKind>(kind)) {
    case CardKind::Shirt: return shirt;
    case CardKind::Shorts: return shorts;
    default: return nullptr;
    }
}
