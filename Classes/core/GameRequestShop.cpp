// The request catalogue: the shop and payment.
#include "Classes/core/GameRequest.h"

#include "Classes/core/BuildSettings.h"
#include "Classes/data/DataCenter.h"

using door::Holdings;

namespace {

/// How the payment server knows the player, in place of a token.
Form platformAccount()
{
    // HostCallbacks fills these three from one set of credentials, so they name the same account.
    const DataCenter& store = *DataCenter::getInstance();
    return Form().add("openid", store.openId).add("openkey", store.openKey).add("pay_token", store.payToken);
}

// Empty while no server is chosen, so the payment forms below then carry an empty id and nothing
// dereferences null.
std::string currentServerId()
{
    const ServerInfo* server = DataCenter::getInstance()->currentServer;
    return server ? server->server : "";
}

} // namespace

// The guide field is present only when the flag is set: type 2 with guide sends type=2 and guide=1
// beside the token, without it just type=2.
void GameRequest::draw10(int type, Reply reply, bool guide)
{
    sendToServer("/shop/drawTenTimes", "10draws", Holdings::MayChange, reply,
                 Form::withToken().add("type", type).addIf(guide, "guide", 1));
}

void GameRequest::drawShoes(Reply reply)
{
    sendToServer("/shop/drawShoes", "drawShoes", Holdings::MayChange, reply);
}

void GameRequest::drawRoleBox(Reply reply)
{
    sendToServer("/shop/roleBox", "roleBox", Holdings::MayChange, reply);
}

void GameRequest::eqBox(int type, Reply reply)
{
    sendToServer("/shop/eqBox", "eqBox", Holdings::MayChange, reply, Form::withToken().add("type", type));
}

void GameRequest::drawEquipBox(Reply reply)
{
    sendToServer("/shop/equipBox", "equipBox", Holdings::MayChange, reply);
}

void GameRequest::buyCoin(Reply reply)
{
    sendToServer("/shop/coinExc", "buyCoin", Holdings::MayChange, reply);
}

void GameRequest::buySkip20(Reply reply)
{
    sendToServer("/shop/buySkipFight", "skip20", Holdings::MayChange, reply);
}

void GameRequest::mesteryList(Reply reply)
{
    sendToServer("/shop/mysStore", "mestery", Holdings::Unchanged, reply);
}

void GameRequest::mesteryExchange(int mysId, int type, Reply reply)
{
    sendToServer("/shop/mysStoreExchange", "mestery_exchange", Holdings::MayChange, reply,
                 Form::withToken().add("mys_id", mysId).add("type", type));
}

void GameRequest::vipAwards(Reply reply)
{
    sendToServer("/pay/vipPriv", "vipAwards", Holdings::Unchanged, reply);
}

void GameRequest::getVipAward(int level, Reply reply)
{
    sendToServer("/pay/getVipReward", "getVipAward", Holdings::MayChange, reply, Form::withToken().add("level", level));
}

void GameRequest::getFirstPayAward(Reply reply)
{
    sendToServer("/pay/firstPayGift", "getFirstPayGift", Holdings::MayChange, reply);
}

// Payments calls this after a settlement and may repeat it: it reads user_info from the answer and
// compares the total paid with the one noted before.
void GameRequest::checkPay(Reply reply)
{
    sendToServer("/pay/payResult", "checkPay", Holdings::MayChange, reply);
}

// Goes through send with the payment server's full address, and names the player by platform
// account instead of token. Payments::settle writes the top-up to its journal before calling this,
// so that a lost answer can still be judged later.
void GameRequest::msdkPay(std::string_view amount, Reply reply)
{
    const DataCenter& store = *DataCenter::getInstance();
    Form form = platformAccount();
    form.add("pf", store.pf).add("pfkey", store.pfKey);
    // The type here is the login type that HostCallbacks stored: "1" for QQ, "2" for WeChat.
    form.add("sid", currentServerId()).add("amount", amount).add("type", store.loginType);
    send(BuildSettings::get().payServer + "/msdk/payResult", "msdkPay", Holdings::MayChange, reply, form);
}

// The server id travels as app_metadata here, not as sid.
void GameRequest::qqOrder(std::string_view price, Reply reply)
{
    Form form = platformAccount();
    form.add("pfkey", DataCenter::getInstance()->pfKey).add("price", price).add("app_metadata", currentServerId());
    send(BuildSettings::get().payServer + "/qq/getToken", "qqOrder", Holdings::MayChange, reply, form);
}

void GameRequest::iapCheck(std::string_view receipt, std::string_view order, Reply reply)
{
    Form form = Form::withToken();
    // Both keys are in the list that maskSecrets hides; a key renamed only here would put its
    // value in the log.
    form.add("receipt-data", receipt).add("order_id", order);
    form.add("sid", currentServerId()).add("uid", DataCenter::getInstance()->loginUid);
    send(BuildSettings::get().payServer + "/as/recVarify", "iapCheck", Holdings::MayChange, reply, form);
}
