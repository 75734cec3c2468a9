/*
 * Asks for a catalogue card and turns the answer into a detail screen. The kind selects the
 * request, and the answer's tag selects the record that decodes it in cardIn. detailFor builds on
 * cardIn, so a foreign answer yields null from both.
 */
#include "Classes/cards/CatalogueDetail.h"

#include "Classes/cards/RoleCardDetailLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/AlbumRecords.h"

using namespace engine;

namespace catalogue {

void request(CardKind kind, int cardId, Reply reply)
{
    if (kind == CardKind::Role)
        GameRequest::getInstance()->getRoleAlbumDetail(cardId, reply);
    else
        GameRequest::getInstance()->getClothesAlbumDetail(cardId, static_cast<int>(kind), reply);
}

bool request(ItemCode type, int cardId, Reply reply)
{
    // The reward's code is compared with that of each card kind; the first match is sent through
    // the overload above.
    for (const CardKind kind : {CardKind::Role, CardKind::Shirt, CardKind::Shorts}) {
        if (traitsOf(kind).itemCode == type) {
            request(kind, cardId, reply);
            return true;
        }
    }
    return false;
}

Ref<Card> cardIn(const std::string& body, const std::string& tag, const Json& json)
{
    if (tag == "roleAlbumDetail") {
        AlbumRoleInfo info;
        info.loadFromValue(json["data"]);
        return info.card;
    }
    if (tag == "clothesAlbumDetail") {
        // From the sent form: the player may have tapped another card since.
        AlbumClothesInfo info;
        info.kind = toInt(CommonUtil::valueForKeyInData(body, "type"));
        info.loadFromValue(json["data"]);
        return info.selected();
    }
    return nullptr;
}

DetailLayer* detailFor(const std::string& body, const std::string& tag, const Json& json, Values values)
{
    // The reference keeps the freshly decoded card alive while its screen is being made.
    const Ref<Card> card = cardIn(body, tag, json);
    if (!card)
        return nullptr;
    DetailLayer* detail = DetailLayer::createFor(card);
    // Only a player's screen has this choice, so for clothes the requested values make no
    // difference.
    if (auto* playerDetail = as<RoleCardDetailLayer>(detail))
        playerDetail->setShowServerValue(values == Values::Server);
    return detail;
}

} // namespace catalogue
