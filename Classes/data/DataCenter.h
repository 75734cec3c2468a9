// The one store of everything the client knows: the session, the local data files and the game state.
// Screens read it, update it from answers, and hear of changes through the notifications that it posts.
//
// A lookup gives the first match, or null. A query gives the store's own records, in stored order.
// An update that is handed a null value changes nothing.
#pragma once

#include "Classes/data/GameState.h"
#include "Classes/data/Guide.h"
#include "Classes/data/RecordList.h"
#include "Classes/data/RoleAdjust.h"
#include "Classes/data/ServerInfo.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DataCenter : public engine::Object, public GameState {
public:
    static DataCenter* getInstance();
    static void destroyInstance();
    static void reset() { destroyInstance(); }

    DataCenter();

    // The session and the profile (DataCenter.cpp).

    /// Call before storing an answer that enters the game. When `loginUid` or the server is not the one last entered,
    /// it clears the game state, and keeps the session and the local files.
    void forgetOtherPlayer();
    ServerInfo* getServerById(std::string_view id) const;
    /// Creates the profile if there is none. Posts "topInfoChange", even for a null value.
    void updateSelfInfo(const engine::Json& userInfo);
    /// Adds the three card lists of the data, then updates the profile.
    void updateUserData(const engine::Json& data);
    void updateChallengeTimes(const engine::Json& times);
    void updateBuyArenaTimes(const engine::Json& times);

    // Local files (DataCenterFiles.cpp). Each loader does nothing once it has found something.

    void loadTips();
    void loadGuides();
    void loadNameHeads();
    void loadAdjusts();
    Guide* getGuideByName(std::string_view name) const;
    RoleAdjust* getAdjustById(int cardId) const;

    // Cards of any kind (DataCenterCards.cpp). records::castAll turns a list into one of another card type.

    Card* getCardById(CardKind kind, int id) const;
    ClothesCard* getClothesById(CardKind kind, int id) const;
    /// In use are the players in the team and the clothes that those players wear.
    engine::Vector<Card> getCardsWithQuality(CardKind kind, int quality, bool allowInUse, int excludeId) const;
    /// The other cards with its card_id and star; none for null. Here clothes are in use whoever wears them.
    engine::Vector<Card> getSameCards(const Card* card, bool allowInUse) const;
    /// The blue cards with this card_id, which compounding takes.
    engine::Vector<ClothesCard> getBlueClothes(CardKind kind, int cardId, bool allowWorn) const;
    /// The id of the player card that wears it, in the team or not; 0 for nobody and for null.
    int getWearerId(const ClothesCard* clothes) const;
    /// Reloads the stored cards in place and posts the kind's `oneChange` with each. An unknown player is added;
    /// unknown clothes are not, and are posted as null.
    void updateSomeCards(CardKind kind, const engine::Json& cards);
    /// Appends without looking for known ids, and always posts the kind's `listChange`.
    void addSomeCards(CardKind kind, const engine::Json& cards);
    /// Takes ids joined by ",", and always posts the kind's `listChange`.
    void delCards(CardKind kind, std::string_view ids);
    /// Posts nothing.
    void delCardById(CardKind kind, int id);
    /// Whether an answer newer than the one in hand removed the card, which that answer must not bring back.
    bool removedSince(CardKind kind, int id) const;

    // Player cards.

    RoleCard* getRoleById(int id) const;
    RoleCard* getRoleByPos(int position) const;
    RoleCard* getFirstRoleInTeam() const;
    engine::Vector<RoleCard> getRoleCards(bool inTeam) const;
    int getRoleCardsCountInTeam() const;
    int totalAttack() const;
    int totalDefence() const;
    engine::Vector<RoleCard> getRoleWithQuality(int quality, bool allowTeam, int excludeId) const;
    engine::Vector<RoleCard> getRoleWithQuality(int quality, int star, bool allowTeam, int excludeId) const;
    engine::Vector<RoleCard> getSameRoleCards(const RoleCard* card, bool allowTeam) const;
    bool hasRoleCard(int cardId) const;
    /// Replaces the collection and posts nothing.
    void updateRoleCards(const engine::Json& cards);
    /// Puts the record in the place of the stored one with its id, if there is one.
    void updateRoleCard(RoleCard* card);
    void updateSomeRoleCards(const engine::Json& cards) { updateSomeCards(CardKind::Role, cards); }
    void addSomeRoleCards(const engine::Json& cards) { addSomeCards(CardKind::Role, cards); }
    void delRoleCards(std::string_view ids) { delCards(CardKind::Role, ids); }
    void delRoleCardById(int id) { delCardById(CardKind::Role, id); }

    // Shirts and shorts, likewise.

    /// The shirts, then the shorts.
    engine::Vector<ClothesCard> getClothesWithQuality(int quality, bool allowWorn, int excludeId) const;
    bool hasClothesCard(int cardId) const;

    ShirtCard* getShirtById(int id) const;
    engine::Vector<ShirtCard> getShirtWithQuality(int quality, bool allowWorn, int excludeId) const;
    engine::Vector<ShirtCard> getSameShirtCards(const ShirtCard* card, bool allowWorn) const;
    engine::Vector<ShirtCard> getSameShirtCards(int cardId, bool allowWorn) const;
    int isShirtCardOn(const ShirtCard* card) const { return getWearerId(card); }
    void updateShirtCards(const engine::Json& cards);
    void updateShirtCard(ShirtCard* card);
    void updateSomeShirtCards(const engine::Json& cards) { updateSomeCards(CardKind::Shirt, cards); }
    void addSomeShirtCards(const engine::Json& cards) { addSomeCards(CardKind::Shirt, cards); }
    void delShirtCards(std::string_view ids) { delCards(CardKind::Shirt, ids); }
    void delShirtCardById(int id) { delCardById(CardKind::Shirt, id); }

    ShortsCard* getShortById(int id) const;
    engine::Vector<ShortsCard> getShortsWithQuality(int quality, bool allowWorn, int excludeId) const;
    engine::Vector<ShortsCard> getSameShortCards(const ShortsCard* card, bool allowWorn) const;
    engine::Vector<ShortsCard> getSameShortCards(int cardId, bool allowWorn) const;
    int isShortsCardOn(const ShortsCard* card) const { return getWearerId(card); }
    void updateShortsCards(const engine::Json& cards);
    void updateShortsCard(ShortsCard* card);
    void updateSomeShortCards(const engine::Json& cards) { updateSomeCards(CardKind::Shorts, cards); }
    void addSomeShortCards(const engine::Json& cards) { addSomeCards(CardKind::Shorts, cards); }
    void delShortsCards(std::string_view ids) { delCards(CardKind::Shorts, ids); }
    void delShortCardById(int id) { delCardById(CardKind::Shorts, id); }

    // Shoes (DataCenterShoes.cpp). The queries write what they count into the shared records' `count`.

    void updateShoesConfig(const engine::Json& configs);
    int getIdleShoeCount(int shoesId) const;
    /// Counts the idle pairs.
    Shoes* getShoesById(int shoesId);
    engine::Vector<Shoes> getShoesConfigByLevel(int grade) const;
    /// Counts the idle pairs, and leaves out the shoes without any.
    engine::Vector<Shoes> getIdleShoesByLevel(int grade);
    /// Counts the idle and the worn pairs, and leaves out the shoes without any.
    engine::Vector<Shoes> getShoesByLevel(int grade);
    std::string getShoesName(int shoesId);
    std::string getShoesDesc(int shoesId);
    bool hasShoes(int shoesId) const;
    bool canEvolveShoes() const;

    // The configuration tables and their formulas (DataCenterConfig.cpp). A formula gives 0 without its row.

    void updateLevelConfigs(const engine::Json& rows);
    void updatePosLevels(const engine::Json& rows);
    void updateStrategyArray(const engine::Json& rows);
    LevelConfig* getLevelConfigBy(int level, int quality, int kind) const;
    LevelConfig* getLevelConfigBySkillId(int level, int skillId) const;
    PosLevel* getPosLevelByPos(int position) const;
    Strategy* getStrategyById(int id) const;
    int getLevelByExp(int quality, int kind, int exp) const;
    /// The type is 1 for attack, 2 for defence and 3 for both; the quality runs from 0 to 3.
    static void getSkillTypeAndQualityBySkillId(int& type, int& quality, int skillId);
    std::string getSkillInfoByLevel(int level, int skillId) const;
    int getRoleConfigAttack(const RoleCard* card) const;
    int getRoleConfigDefence(const RoleCard* card) const;
    /// A shirt's attack, or the defence of shorts.
    int getClothesConfigValue(const ClothesCard* card) const;
    int getShirtConfigAttack(const ShirtCard* card) const { return getClothesConfigValue(card); }
    int getShortConfigDefence(const ShortsCard* card) const { return getClothesConfigValue(card); }
    /// Percent of the way to the next level, not clamped; 100 at the last level.
    int getConfigRate(const Card* card) const;
    int getRoleConfigRate(const RoleCard* card) const { return getConfigRate(card); }
    int getShirtConfigRate(const ShirtCard* card) const { return getConfigRate(card); }
    int getShortConfigRate(const ShortsCard* card) const { return getConfigRate(card); }

    // Mail, awards, rankings, the ticker and the album (DataCenterLists.cpp).

    /// Keeps a claim that a newer answer made.
    void updateMailList(const engine::Json& list);
    void claimMail(int id);
    MailInfo* getMailById(int id) const;
    void delMailById(int id);
    /// The three award lists keep a status that a newer answer set, and post "activityRedIconStatus".
    void updateNewbiewAward(const engine::Json& list);
    void updateLevelAward(const engine::Json& list);
    void updateTotalLoginAward(const engine::Json& list);
    /// Also reloads the profile that the list comes with, and posts "vipAwardRedIcon". Does nothing without a profile.
    void updateVipAwards(const engine::Json& data);
    /// A claim's answer: the award is claimed, and its red dots go. Each posts as its list does.
    void claimNewbieAward(int days);
    void claimLevelAward(int level);
    void claimTotalLoginAward(int loginDays);
    void claimVipAward(int level);
    /// Whether today's free stamina can be claimed. Posts "activityRedIconStatus".
    void updateFreePowerStatus(int status);
    NewbiewAward* getNewBieAwardById(int days) const;
    LevelAward* getLevelAwardByLevel(int level) const;
    VipAward* getVipAwardByLevel(int level) const;
    bool hasNewbieAward() const;
    bool hasLevelAward() const;
    bool hasTotalAward() const;
    bool hasVipAward() const;
    void updateRankList(const engine::Json& list);
    void updateRankItems(const engine::Json& list);
    void updateRankRules(const engine::Json& list);
    /// Adds the messages that are not stored yet.
    void updateBroadcasts(const engine::Json& list);
    void updateAlbumRoles(const engine::Json& data);
    void updateAlbumClothes(const engine::Json& data);
    void updateActivityStatusMap(const engine::Json& data);

    // Stages (DataCenterStages.cpp). Sections and activities are replaced whole; the others are merged by id.

    void updateSections(const engine::Json& list);
    void updateChapters(const engine::Json& list);
    void updateTasks(const engine::Json& list);
    /// Takes the "copy" of a fight's answer.
    void updateTaskInfo(const engine::Json& progress);
    /// A match's stars, which replace the stage's when they are more.
    void raiseTaskStar(int taskId, int star);
    engine::Vector<Chapter> getChaptersBySectionId(int sectionId) const;
    engine::Vector<Task> getTasksByChapterId(int chapterId) const;
    Task* getTaskById(int id) const;
    /// New stages are appended in reverse order.
    void updateElites(const engine::Json& list);
    void updateElites2(const engine::Json& list);
    WrapInfo* getElite2ById(int id) const;
    void updateActOuts(const engine::Json& list);
    void updateActInners(int activityId, const engine::Json& data);
    ActOut* getActOut(int activityId) const;
    engine::Vector<ActInner> getActInnerList(int activityId) const;

    // Fragments, the bag and the exchange offers (DataCenterItems.cpp).

    void updateFragment(ItemCode type, int count);
    int getFragmentCountByType(ItemCode type) const;
    /// Green player fragments do not count.
    bool canExchangeFrags() const;
    Formula* getFormulaById(int fid) const;
    Formula2* getFormula2(const std::string& group, int fid) const;
    Props* getPropsById(int pid) const;
    BoxItem* getBoxById(int id) const;
    /// These three leave out what is used up.
    engine::Vector<Formula> getFormulas() const;
    engine::Vector<Props> getProps() const;
    engine::Vector<BoxItem> getBoxs() const;
    engine::Vector<Formula2> getFormulas2() const;
    void updateBoxItems(const engine::Json& boxesById);

    Groups<AssignUIItem>& getAssignMap(CardKind kind);
    AssignUIItem* getAssignItemById(CardKind kind, int id);
    /// Takes an answer's data and replaces the offers.
    void updateAssignDatas(CardKind kind, const engine::Json& data);
    /// Takes a whole exchange answer and updates what the player owns.
    void updateSomeAssignDatas(CardKind kind, const engine::Json& answer);
    /// Takes a whole answer and updates one offer's `my_frag`.
    void updateAssignFrag(CardKind kind, const engine::Json& answer);
    AssignUIItem* getAssignShirtItemById(int id) { return getAssignItemById(CardKind::Shirt, id); }
    AssignUIItem* getAssignShortItemById(int id) { return getAssignItemById(CardKind::Shorts, id); }
    void updateAssignCardDatas(const engine::Json& data) { updateAssignDatas(CardKind::Role, data); }
    void updateAssignShirtDatas(const engine::Json& data) { updateAssignDatas(CardKind::Shirt, data); }
    void updateAssignShortDatas(const engine::Json& data) { updateAssignDatas(CardKind::Shorts, data); }
    void updateSomeAssignCardDatas(const engine::Json& answer) { updateSomeAssignDatas(CardKind::Role, answer); }
    void updateSomeAssignShirtDatas(const engine::Json& answer) { updateSomeAssignDatas(CardKind::Shirt, answer); }
    void updateSomeAssignShortDatas(const engine::Json& answer) { updateSomeAssignDatas(CardKind::Shorts, answer); }
    void updateAssignCardFrag(const engine::Json& answer) { updateAssignFrag(CardKind::Role, answer); }
    void updateAssignShirtFrag(const engine::Json& answer) { updateAssignFrag(CardKind::Shirt, answer); }
    void updateAssignShortFrag(const engine::Json& answer) { updateAssignFrag(CardKind::Shorts, answer); }

    // The tutorial's choice of cards (DataCenterGuide.cpp). Each tells whether it found all that its guide needs.

    bool handleGuide1();
    bool handleExchangeGuide();
    bool handleGuideNRW();
    bool handleGuide16();
    void loadZUVA();

    // The session with the login server.
    std::string account;
    std::string passwd;
    bool isTmp = false;
    std::string token;
    engine::Vector<ServerInfo> servers;
    std::string retServer; ///< the id of the server that the login server proposes
    engine::Ref<ServerInfo> currentServer;
    /// Which answer, or which choice of the player's, last set the token and the current server, by "token" and
    /// "currentServer": a token or a list asked for before the player chose a server, or entered one, sets neither
    /// when it lands after.
    door::Stamps sessionStamps;
    std::vector<std::string> nameList1; ///< the first and second halves of random nicknames
    std::vector<std::string> nameList2;

    // What the host's login and payment callbacks leave for the screens that poll them.
    std::string loginUid;
    std::string loginType; ///< "1" for QQ, "2" for WeChat
    std::string openKey;
    std::string openId;
    std::string payToken;
    std::string pf;
    std::string pfKey;

    std::string currentMusic;
    std::string lastMusic; ///< comes back when a replay closes

    // Local data.
    std::vector<std::string> tips;
    engine::Vector<Guide> guides;
    std::map<std::string, std::string> nameHeads; ///< a speaker's head picture, by his name
    engine::Vector<RoleAdjust> adjusts;
    std::map<ItemCode, int> fragCostMap;

private:
    std::pair<std::string, std::string> lastEntered; ///< the user and the server that the game state belongs to
    // A draw or an entry brings thousands of cards, each of which is looked up by its id.
    records::Index<RoleCard, int> roleCardsById{roleCards, &Card::id};
    records::Index<ShirtCard, int> shirtCardsById{shirtCards, &Card::id};
    records::Index<ShortsCard, int> shortsCardsById{shortsCards, &Card::id};
};
