#include "Classes/home/LoginLayer.h"

#include "Classes/core/BuildSettings.h"
#include "Classes/core/Core.h"
#include "Classes/core/ExitPrompt.h"
#include "Classes/core/Session.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/RecordList.h"
#include "Classes/home/ServerListLayer.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr char kBackground[] = "start/bg.jpg";
constexpr char kQqButton[] = "start/qq.png";
constexpr char kWxButton[] = "start/wx.png";
constexpr char kFirstLaunch[] = "firstEnterGame";
/// Also for WeChat accounts.
constexpr char kPlatform[] = "qq";

long long now()
{
    return CommonUtil::getCurrentTime();
}

} // namespace

void LoginLayer::prepare()
{
    for (const char* picture : {kBackground, kQqButton, kWxButton})
        Image::decodeAhead(files::read(picture));
}

void LoginLayer::init()
{
    const bool firstLaunch = settings().getBool(kFirstLaunch, true);
    CommonUtil::playBackgroundMusic(firstLaunch || random::below(2) == 1 ? "sound/login.mp3" : "sound/login2.mp3",
                                    true);
    if (firstLaunch) {
        settings().setBool(kFirstLaunch, false);
        settings().flushBehind();
    }
    setBackground(kBackground);
}

void LoginLayer::onEnter()
{
    Layer::onEnter(); // nothing lies beneath, so there is no shield
    OSNative::umengEvent("enterLogin");
    observe("sdklogincancel", WaitDialog::close);
    listenToKeys({this, &LoginLayer::onKeyReleased});
    showSelect();
    schedule(&LoginLayer::login, 0.1f);
}

void LoginLayer::onExit()
{
    OSNative::umengEvent("exitLogin");
    BaseLayer::onExit();
    textures::evict(kBackground);
    audio::stopMusic();
}

void LoginLayer::showSelect()
{
    qqButton = page::placeButton(*this, {kQqButton, kQqButton, "QQ 登录"}, {.at = {getWidth() / 2, 300}});
    qqButton->onTap(OSNative::showQQLogin);
    wxButton = page::placeButton(*this, {kWxButton, kWxButton, "微信登录"}, {.at = {getWidth() / 2, 200}});
    wxButton->onTap(OSNative::showWXLogin);
}

void LoginLayer::login()
{
    const std::string& userId = DataCenter::getInstance()->loginUid;
    if (userId.empty())
        return;
    unschedule(&LoginLayer::login);
    TDCCAccount::setAccount(userId)->setAccountType(1);
    show();
    askToken();
}

void LoginLayer::askToken()
{
    log("%lld sdk login:%s/user/sdkLogin", now(), BuildSettings::get().loginServer.c_str());
    GameRequest::getInstance()->sdkLogin(DataCenter::getInstance()->loginUid, kPlatform, OSNative::udid(), this);
    noteSignInStep("sdkLogin");
}

void LoginLayer::show()
{
    std::exchange(qqButton, nullptr)->removeFromParent();
    std::exchange(wxButton, nullptr)->removeFromParent();

    serverButton = place(Button::create("start/btn_server.png", "start/btn_server_f.png"), {.at = {320, 194}});
    serverButton->setTitleStyle(font::trebuchet(32));
    serverButton->place(Label::create("点击选区", font::trebuchet(22)), {.at = {478, 34}});
    page::rimWithoutPicture(*serverButton);
    serverButton->onTap({this, &LoginLayer::pickServer});

    page::placeButton(*this, {"start/btn_enter.png", "start/btn_enter_f.png", "进入游戏"}, {.at = {320, 72}})
        ->onTap({this, &LoginLayer::enter});
    place(BitmapLabel::create(font::kNumbers, format("V %s", OSNative::getVersionName().c_str())),
          {.at = {40, 40}, .anchor = Anchor::Left, .scale = 11 / 13.f});
}

void LoginLayer::loadServers()
{
    WaitDialog::show();
    const std::string url = BuildSettings::get().loginServer + "/init/serverList";
    log("%lld load servers:%s", now(), url.c_str());
    GameRequest::getInstance()->send(url, "servers", door::Holdings::Unchanged, this,
                                     Form().add("pfid", kPlatform).add("token", DataCenter::getInstance()->token));
    noteSignInStep("servers");
}

void LoginLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    log("%lld tag=%s", now(), tag.c_str());
    const Json& data = json["data"];
    if (tag == "sdkLogin") {
        DataCenter& store = *DataCenter::getInstance();
        if (store.sessionStamps.takes("token")) {
            store.token = data["token"].text();
            store.account = data["account"].text();
            store.isTmp = data["is_tmp"].integer() != 0;
        }
        loadServers();
    } else if (tag == "servers") {
        storeServers(data);
    } else if (tag == "enter") {
        Session::enterGame(data, Session::TellHost::Yes, *entering);
    }
}

bool LoginLayer::answersNow(const HttpRequest& request) const
{
    // A login screen that has gone led a sign-in that has ended. Each step's answer names the token or server that the
    // next step uses, so an answer to a step asked for again since (a server list asked for twice, entering tapped
    // again after another server was picked) would lead the sign-in somewhere the player has left: one enter answer
    // saying "no role" while another has entered would open role creation over the game. A later step of another kind
    // replaces nothing: the token that comes while the player taps the server button is still the one to keep.
    if (!isRunning())
        return false;
    if (const auto newest = newestSteps.find(request.tag);
        newest != newestSteps.end() && door::current() < newest->second)
        return false;
    // A token is the platform user's it was asked for.
    return request.tag != "sdkLogin" ||
           CommonUtil::valueForKeyInData(request.body, "puid") == DataCenter::getInstance()->loginUid;
}

void LoginLayer::noteSignInStep(std::string_view tag)
{
    newestSteps.insert_or_assign(std::string(tag), door::lastStamped());
}

void LoginLayer::storeServers(const Json& data)
{
    DataCenter& store = *DataCenter::getInstance();
    store.servers = records::loadAll<ServerInfo>(data["list"]);
    store.retServer = data["retServer"].text();
    // The server proposed is the one the player last entered when the list was asked for; one he has picked or
    // entered since stays.
    if (store.sessionStamps.takes("currentServer"))
        store.currentServer = store.getServerById(store.retServer);
    refreshCurServer();
    if (store.sessionStamps.takes("token"))
        store.token = data["token"].text();
    WaitDialog::close();
}

void LoginLayer::refreshCurServer()
{
    if (const ServerInfo* server = DataCenter::getInstance()->currentServer)
        serverButton->setTitle(server->s_name);
}

void LoginLayer::pickServer()
{
    log("点击区服");
    const DataCenter& store = *DataCenter::getInstance();
    if (store.loginUid.empty())
        return;
    // Without a token the list would be refused as an expired session, whose alert ends the game: ask for the token
    // again, and its answer loads the list.
    if (store.token.empty()) {
        askToken();
        return;
    }
    if (store.servers.empty()) {
        loadServers();
        return;
    }
    closeServerLayer();
    serverListLayer = place(ServerListLayer::create());
}

void LoginLayer::closeServerLayer()
{
    if (serverListLayer)
        std::exchange(serverListLayer, nullptr)->removeFromParent();
}

void LoginLayer::enter()
{
    entering = DataCenter::getInstance()->currentServer;
    if (!entering)
        return;
    Session::chooseServer(entering);
    WaitDialog::show();
    GameRequest::getInstance()->enterGame(this);
    noteSignInStep("enter");
}

void LoginLayer::onKeyReleased(int code)
{
    log("LoginLayer::onKeyReleased keycode=%d", code);
    if (code == kBackKey)
        ExitPrompt::toggle();
}

void LoginLayer::DialogButtonClicked(int button, int)
{
    if (button == kConfirmButton)
        ExitPrompt::quitGame();
}
