#include "Classes/core/Session.h"

#include "Classes/core/AnswerDoor.h"
#include "Classes/core/CommonUtil.h"
#include "Classes/core/GameRequest.h"
#include "Classes/core/HeartBeat.h"
#include "Classes/core/OSNative.h"
#include "Classes/core/Payments.h"
#include "Classes/core/RefreshPowerHandle.h"
#include "Classes/core/ServerClock.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/home/LoginLayer.h"
#include "Classes/home/MainLayer.h"
#include "Classes/widgets/GuideListener.h"
#include "analytics/Analytics.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

void nameAccountToAnalytics(const DataCenter& store)
{
    TDCCAccount* account = TDCCAccount::setAccount(store.loginUid);
    account->setAccountName(store.selfInfo->nickname);
    account->setLevel(store.selfInfo->role_level);
    if (store.currentServer)
        account->setGameServer(store.currentServer->s_name);
}

} // namespace

void Session::chooseServer(ServerInfo* server)
{
    DataCenter& store = *DataCenter::getInstance();
    store.sessionStamps.takes("currentServer");
    // Another game server is another machine, whose clock may differ from the last one's.
    if (!store.currentServer || !server || store.currentServer->domain != server->domain)
        serverClock::forget();
    store.currentServer = server;
}

void Session::enterGame(const Json& data, TellHost tellHost, ServerInfo& entered)
{
    DataCenter& store = *DataCenter::getInstance();
    // The role and everything the answer tells belong to this server, whose token the game goes on with.
    chooseServer(&entered);
    store.forgetOtherPlayer();
    store.updateSelfInfo(data["user_info"]);
    if (tellHost == TellHost::Yes)
        OSNative::setGameRoleNameAndGameLevel(store.selfInfo->nickname, std::to_string(store.selfInfo->role_level));
    loadCards(data);
    nameAccountToAnalytics(store);
    Payments::getInstance()->resume();
    openMainScene();
}

void Session::loadCards(const Json& data)
{
    DataCenter& store = *DataCenter::getInstance();
    store.updateRoleCards(data["role_cards"]);
    store.updateShirtCards(data["jacket_cards"]);
    store.updateShortsCards(data["pants_cards"]);
}

void Session::openMainScene()
{
    HeartBeat::getInstance()->start();
    director().replaceScene(MainLayer::createScene());
}

void Session::openLoginScene()
{
    director().replaceScene(LoginLayer::createScene());
}

void Session::returnToLogin()
{
    HeartBeat::getInstance()->stop();
    openLoginScene();
}

void Session::expire()
{
    // A settlement or check in flight is asked about no more, as its answers would reach the next player; the journal
    // keeps its top-up, and those asked of the platform, for their player's return.
    Payments::destroyInstance();
    DataCenter::getInstance()->loginUid.clear();
    returnToLogin();
}

void Session::logOut()
{
    RefreshPowerHandle::destroyInstance();
    DataCenter::destroyInstance();
    expire();
}

bool Session::isCurrent(const HttpRequest& request)
{
    return isCurrent(request.body);
}

bool Session::isCurrent(const std::string& sentForm)
{
    const DataCenter& store = *DataCenter::getInstance();
    return !store.loginUid.empty() && CommonUtil::valueForKeyInData(sentForm, "token") == store.token;
}

void Session::dropSingletons()
{
    GuideListener::destroyInstance();
    GetHandle::destroyInstance();
    HeartBeat::destroyInstance();
    Payments::destroyInstance();
    Payments::forgetTries();
    RefreshPowerHandle::destroyInstance();
    GameRequest::destroyInstance();
    DataCenter::destroyInstance();
    door::forgetDoubts();
    serverClock::forget();
    door::forgetGrants();
}
