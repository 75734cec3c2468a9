#pragma once

#include "Classes/data/DataCenter.h"
#include "tests/support/GameTest.h"

/// The game from its login screen on, with the steps that the login and home tests share.
class HomeTest : public GameTest {
protected:
    static constexpr char kExpiredNotice[] = "text=您已离开一段时间，需要重新登录。";

    static DataCenter& store() { return *DataCenter::getInstance(); }
    static void updateProfile(const std::string& json) { store().updateSelfInfo(engine::Json::parse(json)); }

    std::size_t sent(const std::string& path) { return server().requests(path).size(); }
    std::string lastBody(const std::string& path) { return sent(path) ? server().requests(path).back().body : ""; }
    /// From now on the route succeeds with this "data".
    void answerWith(const std::string& path, const std::string& data)
    {
        server().replace(path, R"({"code": 0, "data": )" + data + "}");
    }

    /// As far as the login screen's server and enter buttons.
    void logInAtPlatform(const char* button = "image=start/qq.png")
    {
        tap(button);
        waitFor("image=start/btn_server.png");
        settle();
    }
    void enter() { tap("image=start/btn_enter.png"); }
    void confirm() { tap("class:DialogLayer > class:Button#1"); }
    void logOut()
    {
        tap("image=home/btn_set.png");
        tap("image=setting/zx01.png");
        waitFor("image=start/qq.png");
    }
    /// Lets the ticker find that the session is over, and follows it to the login screen.
    void expireSession()
    {
        server().expireSessions();
        waitFor(kExpiredNotice, 120);
        confirm();
        waitFor("image=start/qq.png");
    }
};
