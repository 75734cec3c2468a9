/*
 * Sends the picked player to a team position, then applies the answer to the local team and
 * announces the players concerned.
 */
#include "Classes/cards/ReplaceRoleLayer.h"

#include "Classes/cards/TeamChange.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"

using namespace engine;

void ReplaceRoleLayer::send(BaseModel* pick)
{
    GameRequest::getInstance()->replaceRole(as<Card>(pick)->id, current ? current->card_pos : position, this);
}

void ReplaceRoleLayer::applyAnswer(const std::string& body, const Json& data)
{
    const int filled = toInt(CommonUtil::valueForKeyInData(body, "pos"));
    // Looked up before the change is applied, since afterwards the position would already give the
    // new player.
    const Ref<RoleCard> displaced = DataCenter::getInstance()->getRoleByPos(filled);

    teamChange::apply(data);
    teamChange::announcePlayer(toInt(CommonUtil::valueForKeyInData(body, "card")));
    if (displaced)
        teamChange::announcePlayer(displaced->id);
    teamChange::announceTotals();
}
