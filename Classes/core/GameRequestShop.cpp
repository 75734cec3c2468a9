// The request catalogue: the shop and payment.
#include "Classes/core/GameRequest.h"

#include "Classes/core/BuildSettings.h"
#include "Classes/data/DataCenter.h"

namespace {

/// How the payment server knows the player, in place of a token.
Form platformAccount()
{
    const DataCenter& store = *DataCenter::getInstance();
    return Form().add("openid", store.openId).add("openkey", store.openKey).add("pay_token", store.payToken);
}

std::string currentServerId()
{
    const ServerInfo* server = DataCenter::getInstance()->currentServer;
    return server ? server->server : "";
}

} // namespace

void GameRequest::draw10(int type, Reply reply, bool guide)
{
    sendToServer("/shop/drawTenTimes", "10draws", reply, Form::withToken().add("type", type).addIf(guide, "guide", 1));
}

void GameRequest::drawShoes(Reply reply)
{
    sendToServer("/shop/drawShoes", "drawShoes", reply);
}

void GameRequest::drawRoleBox(Reply reply)
{
    sendToServer("/shop/roleBox", "roleBox", reply);
}

void GameRequest::eqBox(int type, Reply reply)
{
    sendToServer("/shop/eqBox", "eqBox", reply, Form::withToken().add("type", type));
}

void GameRequest::drawEquipBox(Reply reply)
{
    sendToServer("/shop/equipBox", "equipBox", reply);
}

void GameRequest::buyCoin(Reply reply)
{
    sendToServer("/shop/coinExc", "buyCoin", reply);
}

void GameRequest::buySkip20(Reply reply)
{
    sendToServer("/shop/buySkipFight", "skip20", reply);
}

void GameRequest::mesteryList(Reply reply)
{
    sendToServer("/shop/mysStore", "mestery", reply);
}

void GameRequest::mesteryExchange(int mysId, int type, Reply reply)
{
    sendToServer("/shop/mysStoreExchange", "mestery_exchange", reply,
                 Form::withToken().add("mys_id", mysId).add("type", type));
}

void GameRequest::vipAwards(Reply reply)
{
    sendToServer("/pay/vipPriv", "vipAwards", reply);
}

void GameRequest::getVipAward(int level, Reply reply)
{
    sendToServer("/pay/getVipReward", "getVipAward", reply, Form::withToken().add("level", level));
}

void GameRequest::getFirstPayAward(Reply reply)
{
    sendToServer("/pay/firstPayGift", "getFirstPayGift", reply);
}

void GameRequest::checkPay(Reply reply)
{
    sendToServer("/pay/payResult", "checkPay", reply);
}

void GameRequest::msdkPay(std::string_view amount, Reply reply)
{
    const DataCenter& store = *DataCenter::getInstance();
    Form form = platformAccount();
    form.add("pf", store.pf).add("pfkey", store.pfKey);
    form.add("sid", currentServerId()).add("amount", amount).add("type", store.loginType);
    send(BuildSettings::get().payServer + "/msdk/payResult", "msdkPay", reply, form);
}

void GameRequest::qqOrder(std::string_view price, Reply reply)
{
    Form form = platformAccount();
    form.add("pfkey", DataCenter::getInstance()->pfKey).add("price", price).add("app_metadata", currentServerId());
    send(BuildSettings::get().payServer + "/qq/getToken", "qqOrder", reply, form);
}

void GameRequest::iapCheck(std::string_view receipt, std::string_view order, Reply reply)
{
    Form form = Form::withToken();
    form.add("receipt-data", receipt).add("order_id", order);
    form.add("sid", currentServerId()).add("uid", DataCenter::getInstance()->loginUid);
    send(BuildSettings::get().payServer + "/as/recVarify", "iapCheck", reply, form);
}
