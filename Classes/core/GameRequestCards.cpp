// The request catalogue: cards and the team.
#include "Classes/core/GameRequest.h"

void GameRequest::replaceRole(int card, int pos, Reply reply)
{
    sendToServer("/card/roleCardPosReplace", "roleCardReplace", reply,
                 Form::withToken().add("card", card).add("pos", pos));
}

void GameRequest::replaceShirt(int roleCard, int card, Reply reply)
{
    sendToServer("/card/jacketCardReplace", "shirtCardReplace", reply,
                 Form::withToken().add("role_card", roleCard).add("card", card));
}

void GameRequest::replaceShort(int roleCard, int card, Reply reply)
{
    sendToServer("/card/pantsCardReplace", "shortCardReplace", reply,
                 Form::withToken().add("role_card", roleCard).add("card", card));
}

void GameRequest::replaceShoes(int roleCard, int shoes, Reply reply)
{
    sendToServer("/card/shoesReplace", "shoeReplace", reply,
                 Form::withToken().add("role_card", roleCard).add("shoes", shoes));
}

void GameRequest::combineShoes(int srcType, Reply reply)
{
    sendToServer("/card/shoesCombine", "shoeCombine", reply, Form::withToken().add("src_type", srcType));
}

void GameRequest::trainRole(int goalCard, std::string_view swallowCard, Reply reply)
{
    sendToServer("/card/roleCardGrowup", "roleGrowup", reply,
                 Form::withToken().add("goalCard", goalCard).add("swallowCard", swallowCard));
}

void GameRequest::trainShirt(int goalCard, std::string_view swallowCard, Reply reply)
{
    sendToServer("/card/jacketCardGrowup", "shirtGrowup", reply,
                 Form::withToken().add("goalCard", goalCard).add("swallowCard", swallowCard));
}

void GameRequest::trainShort(int goalCard, std::string_view swallowCard, Reply reply)
{
    sendToServer("/card/pantsCardGrowup", "shortsGrowup", reply,
                 Form::withToken().add("goalCard", goalCard).add("swallowCard", swallowCard));
}

void GameRequest::evolve(int type, int sid, int tid, Reply reply)
{
    sendToServer("/card/starUpgrade", "evolve", reply,
                 Form::withToken().add("type", type).add("sid", sid).add("tid", tid));
}

void GameRequest::sellRoles(std::string_view card, Reply reply)
{
    sendToServer("/card/roleCardSell", "roleSell", reply, Form::withToken().add("card", card));
}

void GameRequest::sellClothes(std::string_view jacketEquip, std::string_view pantsEquip, Reply reply)
{
    sendToServer("/card/equipCardSell", "clothesSell", reply,
                 Form::withToken().add("jacket_equip", jacketEquip).add("pants_equip", pantsEquip));
}

void GameRequest::switchPos(int srcId, int desId, Reply reply)
{
    sendToServer("/card/switchPos", "switchPos", reply, Form::withToken().add("src_id", srcId).add("des_id", desId));
}

void GameRequest::roleAlbum(Reply reply)
{
    sendToServer("/card/roleCardMap", "roleAlbum", reply);
}

void GameRequest::clothesAlbum(Reply reply)
{
    sendToServer("/card/equipCardMap", "clothesAlbum", reply);
}

void GameRequest::getRoleAlbumDetail(int id, Reply reply)
{
    sendToServer("/card/roleCardDetail", "roleAlbumDetail", reply, Form::withToken().add("id", id));
}

void GameRequest::getClothesAlbumDetail(int id, int type, Reply reply)
{
    sendToServer("/card/equipDetail", "clothesAlbumDetail", reply, Form::withToken().add("id", id).add("type", type));
}

void GameRequest::trainData(int id, Reply reply)
{
    sendToServer("/train/trainData", "trainData", reply, Form::withToken().add("id", id));
}

void GameRequest::roleTrain(int id, int type, int use, Reply reply)
{
    sendToServer("/train/cardTrain", "roleTrain", reply,
                 Form::withToken().add("id", id).add("type", type).add("use", use));
}

void GameRequest::strategyList(Reply reply)
{
    sendToServer("/tactics/myTactics", "strategyList", reply);
}

void GameRequest::upgradeStrategy(int tid, Reply reply)
{
    sendToServer("/tactics/upTactics", "upgradeStrategy", reply, Form::withToken().add("tid", tid));
}
