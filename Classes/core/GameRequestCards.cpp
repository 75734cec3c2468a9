// The request catalogue: cards and the team.
#include "Classes/core/GameRequest.h"

using door::Holdings;

// Both numbers are plain ints, so swapped arguments still compile; the card comes first, then its
// position.
void GameRequest::replaceRole(int card, int pos, Reply reply)
{
    sendToServer("/card/roleCardPosReplace", "roleCardReplace", Holdings::Unchanged, reply,
                 Form::withToken().add("card", card).add("pos", pos));
}

// Card 0 is still written, as "card=0". With addIf() the key would vanish, and with it the request
// to take the shirt off. Paths and some keys say jacket and pants where methods and tags say shirt
// and short.
void GameRequest::replaceShirt(int roleCard, int card, Reply reply)
{
    sendToServer("/card/jacketCardReplace", "shirtCardReplace", Holdings::Unchanged, reply,
                 Form::withToken().add("role_card", roleCard).add("card", card));
}

void GameRequest::replaceShort(int roleCard, int card, Reply reply)
{
    sendToServer("/card/pantsCardReplace", "shortCardReplace", Holdings::Unchanged, reply,
                 Form::withToken().add("role_card", roleCard).add("card", card));
}

// Marked MayChange, unlike the shirt and shorts replacements, so later reveals wait for the answer
// to this one.
void GameRequest::replaceShoes(int roleCard, int shoes, Reply reply)
{
    sendToServer("/card/shoesReplace", "shoeReplace", Holdings::MayChange, reply,
                 Form::withToken().add("role_card", roleCard).add("shoes", shoes));
}

void GameRequest::combineShoes(int srcType, Reply reply)
{
    sendToServer("/card/shoesCombine", "shoeCombine", Holdings::MayChange, reply,
                 Form::withToken().add("src_type", srcType));
}

// The list arrives already joined: cards 12 and 15 go out as "swallowCard=12,15", because add()
// keeps the comma. addTyped() would send "12%2C15" instead. The same holds for the other lists of
// cards here.
void GameRequest::trainRole(int goalCard, std::string_view swallowCard, Reply reply)
{
    sendToServer("/card/roleCardGrowup", "roleGrowup", Holdings::MayChange, reply,
                 Form::withToken().add("goalCard", goalCard).add("swallowCard", swallowCard));
}

void GameRequest::trainShirt(int goalCard, std::string_view swallowCard, Reply reply)
{
    sendToServer("/card/jacketCardGrowup", "shirtGrowup", Holdings::MayChange, reply,
                 Form::withToken().add("goalCard", goalCard).add("swallowCard", swallowCard));
}

// The tag says "shortsGrowup", while the replacement's tag is "shortCardReplace"; the two
// spellings differ, and handlers must follow each as it stands.
void GameRequest::trainShort(int goalCard, std::string_view swallowCard, Reply reply)
{
    sendToServer("/card/pantsCardGrowup", "shortsGrowup", Holdings::MayChange, reply,
                 Form::withToken().add("goalCard", goalCard).add("swallowCard", swallowCard));
}

// `sid` is the one that gains the star and `tid` the one used for it. Both are ints, so the
// compiler won't catch a swap.
void GameRequest::evolve(int type, int sid, int tid, Reply reply)
{
    sendToServer("/card/starUpgrade", "evolve", Holdings::MayChange, reply,
                 Form::withToken().add("type", type).add("sid", sid).add("tid", tid));
}

// The key "card" holds a list here, which picks the text overload of add(); in replaceRole() the
// same key holds a single number.
void GameRequest::sellRoles(std::string_view card, Reply reply)
{
    sendToServer("/card/roleCardSell", "roleSell", Holdings::MayChange, reply, Form::withToken().add("card", card));
}

// Both keys go out even if one list is empty: selling only shirts 3 and 4 ends the body with
// "jacket_equip=3,4&pants_equip=".
void GameRequest::sellClothes(std::string_view jacketEquip, std::string_view pantsEquip, Reply reply)
{
    sendToServer("/card/equipCardSell", "clothesSell", Holdings::MayChange, reply,
                 Form::withToken().add("jacket_equip", jacketEquip).add("pants_equip", pantsEquip));
}

// Only moves cards about, so like replaceRole() it is marked Unchanged and later reveals need not
// wait for it.
void GameRequest::switchPos(int srcId, int desId, Reply reply)
{
    sendToServer("/card/switchPos", "switchPos", Holdings::Unchanged, reply,
                 Form::withToken().add("src_id", srcId).add("des_id", desId));
}

void GameRequest::roleAlbum(Reply reply)
{
    sendToServer("/card/roleCardMap", "roleAlbum", Holdings::Unchanged, reply);
}

void GameRequest::clothesAlbum(Reply reply)
{
    sendToServer("/card/equipCardMap", "clothesAlbum", Holdings::Unchanged, reply);
}

void GameRequest::getRoleAlbumDetail(int id, Reply reply)
{
    sendToServer("/card/roleCardDetail", "roleAlbumDetail", Holdings::Unchanged, reply,
                 Form::withToken().add("id", id));
}

// Needs the type beside the id, as shirts and shorts share this one path; getRoleAlbumDetail() has
// a path of its own and sends the id alone.
void GameRequest::getClothesAlbumDetail(int id, int type, Reply reply)
{
    sendToServer("/card/equipDetail", "clothesAlbumDetail", Holdings::Unchanged, reply,
                 Form::withToken().add("id", id).add("type", type));
}

void GameRequest::trainData(int id, Reply reply)
{
    sendToServer("/train/trainData", "trainData", Holdings::Unchanged, reply, Form::withToken().add("id", id));
}

// Not to be confused with trainRole(), which feeds other cards to a goal card. This one names a
// single card, the kind of training and the way of paying, and goes to a different path.
void GameRequest::roleTrain(int id, int type, int use, Reply reply)
{
    sendToServer("/train/cardTrain", "roleTrain", Holdings::MayChange, reply,
                 Form::withToken().add("id", id).add("type", type).add("use", use));
}

// The server's word for a strategy is tactics; only the path uses it, and the tag keeps the game's
// word.
void GameRequest::strategyList(Reply reply)
{
    sendToServer("/tactics/myTactics", "strategyList", Holdings::Unchanged, reply);
}

void GameRequest::upgradeStrategy(int tid, Reply reply)
{
    sendToServer("/tactics/upTactics", "upgradeStrategy", Holdings::MayChange, reply,
                 Form::withToken().add("tid", tid));
}
