// The servers' API: one operation per call, each with a fixed path and tag, and whether the server may change what
// the player holds when it acts on it (door::Holdings), which the reveals of later requests wait for.
// GameRequest::getInstance()->exeTask(id, this) sends at once; the answer reaches `this` in a later frame.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/core/Form.h"
#include "Classes/core/Reply.h"
#include "engine/base/Notifications.h"

class GameRequest : public engine::Object {
public:
    static GameRequest* getInstance();
    static void destroyInstance();

    // The transport.

    /// Posts the body as it is. The request stays valid until it is answered, so its tag can still be set.
    engine::HttpRequest* request(std::string url, std::string body, door::Holdings holdings, Reply reply);
    engine::HttpRequest* request(std::string url, const engine::Map<engine::Text>& fields, door::Holdings holdings,
                                 Reply reply);
    void send(std::string url, std::string tag, door::Holdings holdings, Reply reply, const Form& form);
    /// Posts to a path of the current game server. Without one, nothing is sent.
    void sendToServer(std::string_view path, std::string tag, door::Holdings holdings, Reply reply,
                      const Form& form = Form::withToken());

    /// Runs `sending`, and returns how many requests it sent. `failed` runs after the answer to any of them that
    /// fails: one that gets no answer, or whose envelope is not a success.
    static int watchFailures(const std::function<void()>& sending, engine::Callback<> failed);

    // Cards and the team.

    void replaceRole(int card, int pos, Reply reply);
    /// Card (or shoes) 0 takes the worn one off.
    void replaceShirt(int roleCard, int card, Reply reply);
    void replaceShort(int roleCard, int card, Reply reply);
    void replaceShoes(int roleCard, int shoes, Reply reply);
    void combineShoes(int srcType, Reply reply);
    /// A list of cards is their ids, joined by ",".
    void trainRole(int goalCard, std::string_view swallowCard, Reply reply);
    void trainShirt(int goalCard, std::string_view swallowCard, Reply reply);
    void trainShort(int goalCard, std::string_view swallowCard, Reply reply);
    /// Raises the star of `sid` with the material `tid`. Type: 1 player, 2 shirt, 3 shorts.
    void evolve(int type, int sid, int tid, Reply reply);
    void sellRoles(std::string_view card, Reply reply);
    void sellClothes(std::string_view jacketEquip, std::string_view pantsEquip, Reply reply);
    void switchPos(int srcId, int desId, Reply reply);
    void roleAlbum(Reply reply);
    void clothesAlbum(Reply reply);
    void getRoleAlbumDetail(int id, Reply reply);
    /// Type: 1 shirt, 2 shorts.
    void getClothesAlbumDetail(int id, int type, Reply reply);
    void trainData(int id, Reply reply);
    /// `type` is the kind of training and `use` the way of paying; each is 1 or 2.
    void roleTrain(int id, int type, int use, Reply reply);
    void strategyList(Reply reply);
    void upgradeStrategy(int tid, Reply reply);

    // Stages and competitions.

    void sectionList(Reply reply);
    void chapterList(int sheetId, Reply reply);
    void taskList(int chapterId, Reply reply);
    void exeTask(int tid, Reply reply);
    void buyTask(int tid, Reply reply);
    void actOutList(Reply reply);
    void actInnerList(int wrapId, Reply reply);
    void doAct(int aid, Reply reply);
    void eliteList(Reply reply, int id);
    void doElite(int eid, Reply reply);
    void elite2List(Reply reply);
    void elite2Popup(int eid, Reply reply);
    void elite2Fight(int eid, Reply reply);
    void leagueInfo(Reply reply);
    void leagueFight(int id, Reply reply, bool automatic);
    void leagueReset(Reply reply);
    void getArenaIndex(Reply reply);
    void arenaFight(int arenaNo, Reply reply);
    void getArenaList(Reply reply);
    void arenaRule(Reply reply);
    void getArenaReward(Reply reply);
    void buyArena(Reply reply);
    void playerInfo(int userid, Reply reply);
    void buySkip1(Reply reply);
    void skipReplay(Reply reply);

    // Compounding, exchanges and boxes.

    void formula2Info(int fid, Reply reply);
    /// Compounds the card `eid` by the formula `fid`. Type: 7 shirt, 8 shorts. Buy: 1 pays for what is missing.
    void compound2(int type, int eid, int fid, int buy, Reply reply);
    void equipCompoundInfo(int type, int fid, int id, Reply reply);
    void equipCompound(int type, int eid, int fid, int buy, Reply reply);
    void fragFormulaInfo(Reply reply);
    void excFormula(int type, int teamId, Reply reply);
    void exchange(int type, Reply reply);
    void exchangeGuide(int type, Reply reply, int guide);
    /// Type: 6 player, 7 shirt, 8 shorts.
    void assignUI(int type, Reply reply);
    void assignFrag(int type, int id, Reply reply);
    void assignFormula(int type, int id, int fid, Reply reply);
    void assignCard(int id, Reply reply);
    void pointsExchange(int type, Reply reply);
    void openBox(int id, Reply reply);

    // The account, its awards and its mail.

    /// Asks the current server to let the player in; Session::enterGame takes the answer.
    void enterGame(Reply reply);
    void logout(Reply reply);
    void getConfigs(Reply reply);
    void buyPower(Reply reply);
    void refreshPower(Reply reply);
    void getFreePower(Reply reply);
    void getFreePowerStatus(Reply reply);
    void levelAwardList(Reply reply);
    void getLevelAward(int id, Reply reply);
    void totalLoginAwardList(Reply reply);
    void getTotalLoginAward(int id, Reply reply);
    void newbieAwardList(Reply reply);
    void getNewbieAward(int id, Reply reply);
    /// Asks for those newer than the store's newest.
    void requestBroadcasts(Reply reply);
    void mailList(Reply reply);
    void getMailReward(int id, Reply reply);
    void delMail(int id, Reply reply);
    void getActStatus(Reply reply);
    void giftCode(std::string_view cardno, Reply reply);
    /// Goes to the login server, without a token.
    void sdkLogin(std::string_view puid, std::string_view platform, std::string_view openudid, Reply reply);

    // The shop and payment.

    void draw10(int type, Reply reply, bool guide);
    void drawShoes(Reply reply);
    void drawRoleBox(Reply reply);
    /// Type: 7 shirt, 8 shorts.
    void eqBox(int type, Reply reply);
    void drawEquipBox(Reply reply);
    void buyCoin(Reply reply);
    void buySkip20(Reply reply);
    void mesteryList(Reply reply);
    /// Type: which of the item's two offers, 1 or 2.
    void mesteryExchange(int mysId, int type, Reply reply);
    void vipAwards(Reply reply);
    void getVipAward(int level, Reply reply);
    void getFirstPayAward(Reply reply);
    void checkPay(Reply reply);
    /// These three go to the payment server.
    void msdkPay(std::string_view amount, Reply reply);
    void qqOrder(std::string_view price, Reply reply);
    void iapCheck(std::string_view receipt, std::string_view order, Reply reply);
};
