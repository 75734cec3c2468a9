// The request catalogue: the account, its awards and its mail.
#include "Classes/core/GameRequest.h"

#include "Classes/core/BuildSettings.h"
#include "Classes/core/OSNative.h"
#include "Classes/data/DataCenter.h"

using door::Holdings;

// The token and the current server must be in DataCenter before this call. The form copies the
// token at once, and without a server sendToServer() drops the request, so the reply never runs.
void GameRequest::enterGame(Reply reply)
{
    sendToServer("/login/loginGame", "enter", Holdings::MayChange, reply,
                 Form::withToken()
                     .add("device", OSNative::getRegistrationId())
                     .add("version", OSNative::getVersionName())
                     .add("package", OSNative::getPackageName()));
}

// The token is read while the form is built, so call this before the stored one is cleared.
void GameRequest::logout(Reply reply)
{
    sendToServer("/logout/index", "logout", Holdings::Unchanged, reply);
}

void GameRequest::getConfigs(Reply reply)
{
    sendToServer("/user/attackAppendConf", "config", Holdings::Unchanged, reply);
}

void GameRequest::buyPower(Reply reply)
{
    sendToServer("/user/buyPower", "buyPower", Holdings::MayChange, reply);
}

// Marked Unchanged because it only asks; buyPower() and getFreePower() are the calls here that may
// add power, and are marked MayChange.
void GameRequest::refreshPower(Reply reply)
{
    sendToServer("/user/powerNextRestore", "refreshPower", Holdings::Unchanged, reply);
}

void GameRequest::getFreePower(Reply reply)
{
    sendToServer("/user/getPower", "getPower", Holdings::MayChange, reply);
}

void GameRequest::getFreePowerStatus(Reply reply)
{
    sendToServer("/user/getPowerStatus", "getPowerStatus", Holdings::Unchanged, reply);
}

// This tag begins with the whole tag of getLevelAward(), "levelAward", so a handler must compare
// complete tags, not prefixes. The total login and new user pairs below are alike in this.
void GameRequest::levelAwardList(Reply reply)
{
    sendToServer("/user/levelAwardList", "levelAwardList", Holdings::Unchanged, reply);
}

void GameRequest::getLevelAward(int id, Reply reply)
{
    sendToServer("/user/levelAward", "levelAward", Holdings::MayChange, reply, Form::withToken().add("id", id));
}

void GameRequest::totalLoginAwardList(Reply reply)
{
    sendToServer("/user/totalLoginAwardList", "totalLoginAwardList", Holdings::Unchanged, reply);
}

void GameRequest::getTotalLoginAward(int id, Reply reply)
{
    sendToServer("/user/totalLoginAward", "totalLoginAward", Holdings::MayChange, reply,
                 Form::withToken().add("id", id));
}

// Path and tag both say newUser where the method says newbie; a handler has to match the tag's
// word.
void GameRequest::newbieAwardList(Reply reply)
{
    sendToServer("/user/newUserAwardList", "newUserAwardList", Holdings::Unchanged, reply);
}

void GameRequest::getNewbieAward(int id, Reply reply)
{
    sendToServer("/user/newUserAward", "newUserAward", Holdings::MayChange, reply, Form::withToken().add("id", id));
}

// The id is read from the store at each call, so two calls made before the store moves on ask for
// the same broadcasts.
void GameRequest::requestBroadcasts(Reply reply)
{
    sendToServer("/act/broadcast", "broadcast", Holdings::Unchanged, reply,
                 Form::withToken().add("id", DataCenter::getInstance()->maxBroadcastId));
}

void GameRequest::mailList(Reply reply)
{
    sendToServer("/act/emailList", "mailList", Holdings::Unchanged, reply);
}

// The tag is "getMailAward", not the method's name.
void GameRequest::getMailReward(int id, Reply reply)
{
    sendToServer("/act/emailAward", "getMailAward", Holdings::MayChange, reply, Form::withToken().add("id", id));
}

// Marked MayChange like getMailReward(), so the reveals of later requests wait for a deletion too.
void GameRequest::delMail(int id, Reply reply)
{
    sendToServer("/act/emailDel", "deleteMail", Holdings::MayChange, reply, Form::withToken().add("id", id));
}

void GameRequest::getActStatus(Reply reply)
{
    sendToServer("/act/actButton", "actStatus", Holdings::Unchanged, reply);
}

// The code is typed by the player, so its commas are escaped as well: "AB,1" goes out as "AB%2C1",
// where add() would leave the comma.
void GameRequest::giftCode(std::string_view cardno, Reply reply)
{
    sendToServer("/act/giftCard", "giftCode", Holdings::MayChange, reply, Form::withToken().addTyped("cardno", cardno));
}

// Uses send() with the configured login server, so it works before a game server is chosen.
// Without a token in the form, sentInSession() is false and the answer is not tied to a session.
// An "&" inside a value goes out as "%26", so no value can pass for a token field.
void GameRequest::sdkLogin(std::string_view puid, std::string_view platform, std::string_view openudid, Reply reply)
{
    send(BuildSettings::get().loginServer + "/user/sdkLogin", "sdkLogin", Holdings::Unchanged, reply,
         Form().add("puid", puid).add("platform", platform).add("openudid", openudid));
}
