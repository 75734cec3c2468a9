/*
 * Sends the ids of sold cards and, once the answer comes, updates the profile and deletes those
 * cards from the store. The answer's tag tells players from clothes. The ids to delete are read
 * from the form in the body, so no selection has to be kept between request and answer.
 */
#include "Classes/cards/CardSale.h"

#include "Classes/cards/CardLists.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"

using namespace engine;

namespace {

void removeSold(CardKind kind, const std::string& body, const char* formKey, const char* logLabel)
{
    const std::string ids = CommonUtil::valueForKeyInData(body, formKey);
    log("%s=%s", logLabel, ids.c_str());
    DataCenter::getInstance()->delCards(kind, ids);
}

} // namespace

namespace sale {

void send(const Vector<Card>& sold, Reply reply)
{
    GameRequest* server = GameRequest::getInstance();
    // The first card decides for the whole list, which is why it must not be empty or mix players
    // with clothes.
    if (sold.front()->getKind() == CardKind::Role)
        server->sellRoles(cards::joinIds(sold, CardKind::Role), reply);
    else
        server->sellClothes(cards::joinIds(sold, CardKind::Shirt), cards::joinIds(sold, CardKind::Shorts), reply);
}

bool answers(const std::string& tag)
{
    return tag == "roleSell" || tag == "clothesSell";
}

bool applyAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    if (tag == "roleSell") {
        // Unlike every other answer, this one's data is the profile itself.
        DataCenter::getInstance()->updateSelfInfo(json["data"]);
        removeSold(CardKind::Role, body, "card", "value");
        return true;
    }
    if (tag == "clothesSell") {
        DataCenter::getInstance()->updateSelfInfo(json["data"]["user_info"]);
        // Shirts and shorts travel in separate fields, so each kind is deleted by its own list of
        // ids.
        removeSold(CardKind::Shirt, body, "jacket_equip", "value1");
        removeSold(CardKind::Shorts, body, "pants_equip", "value2");
        return true;
    }
    return false;
}

} // namespace sale
