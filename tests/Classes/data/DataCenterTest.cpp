/*
 * Feeds the store server-shaped JSON, written with single quotes and passed through json(), and
 * checks the fields, look-ups and posted events that follow. The tests share the store() of the
 * fixture, so inside one test each answer acts on what the answers before it left there, and the
 * order of the calls is part of what is tested. Where events matter, listenTo names the ones to
 * record and takePosted gives those recorded. The expected lists are compared with their order, so
 * they also pin down how the store sorts or keeps its records.
 */
#include "Classes/data/ItemType.h"
#include "Classes/data/RecordList.h"
#include "engine/base/Files.h"
#include "tests/Classes/data/StoreFixture.h"

#include <climits>
#include <fstream>
#include <unistd.h>

namespace {

using Store = StoreFixture;

TEST_F(Store, ReadsTheLocalFilesAndSkipsMalformedLines)
{
    // The process id in the name keeps test processes that run at the same time from writing into
    // each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("brivanta-files-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "tips.txt") << "one\n\n\ntwo";
    // Only "a" survives: "b:" has no value and "c:d:2" has one part too many, while the second "a"
    // replaces the first, giving 3.
    std::ofstream(folder / "talknames.txt") << "a:1\nb:\nc:d:2\na:3\n";
    // Two rows remain, both with id 1. The first line is not loaded although it has five full
    // fields, and the last is dropped for its empty second field. Looking up id 1 gives the
    // earlier row, so the scale is 0.5 and not 2.
    std::ofstream(folder / "adjust.txt") << "9,1,1,1,1\n1,0,0,0,0.5\n1,0,0,0,2\n2,,0,0,1\n";
    std::ofstream(folder / "guide2.json") << R"([{"name":"g","steps":[{"direction":"up"},{"direction":"Down"}]}])";
    engine::files::setRoot(folder);
    store().loadTips();
    std::filesystem::remove_all(folder);
    // With the folder gone this call finds no files. The expectations below hold only if it
    // neither empties what the first call loaded nor adds to it.
    store().loadTips();

    EXPECT_EQ(store().tips, (Texts{"one", "two"}));
    EXPECT_EQ(store().nameHeads, (std::map<std::string, std::string>{{"a", "3"}}));
    EXPECT_EQ(ids(store().adjusts), (Ints{1, 1}));
    EXPECT_EQ(store().getAdjustById(1)->scale, 0.5f);
    const Guide* guide = store().getGuideByName("g");
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->steps.at(0)->direction, Step::Direction::Up);
    // Direction words are matched with their case: "up" is known, "Down" is not and becomes None.
    EXPECT_EQ(guide->steps.at(1)->direction, Step::Direction::None);
}

// A count that is not a whole number is as malformed as words, and not read by its leading digits.
TEST_F(Store, CountsAreWholeNumbersOrMalformed)
{
    // Malformed text reads as 0, a whole number too large for an int stops at INT_MAX, and a
    // leading space does no harm.
    const std::pair<const char*, int> cases[] = {
        {"1e308", 0}, {"12.9", 0}, {"7 days", 0}, {"", 0}, {"99999999999", INT_MAX}, {" 42", 42}};
    for (const auto& [sent, read] : cases) {
        const std::string text = std::string("'") + sent + "'";
        // The same text goes through the profile and, below, through the count of a packed item,
        // so both readers have to follow one rule.
        store().updateSelfInfo(json("{'role_level':" + text + ",'silver_coin':" + text + ",'stone':" + text + "}"));
        const SelfInfo& self = *store().selfInfo;
        EXPECT_EQ((Ints{self.role_level, self.silver_coin, self.stone}), (Ints{read, read, read})) << sent;
        const ItemType packed = ItemType::parse(std::string("1:0:") + sent);
        EXPECT_EQ(packed.count, read) << sent;
    }
}

TEST_F(Store, ForgetsTheGameOnlyForAnotherUserOrServer)
{
    store().servers = records::loadAll<ServerInfo>(json("[{'server':'1'},{'server':'2'}]"));
    store().token = "kept";
    store().tips = {"kept"};
    // Tells whether anything of the previous game was left after forgetOtherPlayer, then stores a
    // profile and a box so that the next call has something to inherit. The profile has to come
    // first, since an answer handled while there is no profile stores nothing.
    const auto inheritsOnEntering = [](const char* user, const char* server) {
        store().loginUid = user;
        store().currentServer = store().getServerById(server);
        store().forgetOtherPlayer();
        const bool inherits = store().selfInfo || !store().boxes.empty();
        store().updateSelfInfo(json("{}"));
        GetHandle::getInstance()->updateGet(json("{'data':{'user_info':{'box':{'1':{'id':'1','num':'1'}}}}}"));
        return inherits;
    };
    // The first call finds an empty store. The second enters as the same user on the same server
    // and keeps the game; after that a change of the server alone, then of the user alone, is
    // enough to drop it.
    EXPECT_FALSE(inheritsOnEntering("a", "1"));
    EXPECT_TRUE(inheritsOnEntering("a", "1"));
    EXPECT_FALSE(inheritsOnEntering("a", "2"));
    EXPECT_FALSE(inheritsOnEntering("b", "2"));
    // The token and the tips do not belong to one player's game, so they outlive each of the
    // switches above.
    EXPECT_EQ(store().token, "kept");
    EXPECT_EQ(store().tips, Texts{"kept"});
}

TEST_F(Store, TheProfileAnnouncesWhatChanged)
{
    // "levelup" is recorded although no case expects it: neither the first level to arrive nor the
    // drop from 5 to 4 may post it.
    listenTo({"topInfoChange", "vipLevelChange", "vipAwardRedIcon", "shoesEvolveRedIcon", "mallRedIconStatus",
              "sectionChange", "activityRedIconStatus", "formulaChange", "levelup"});
    // The cases build on one another, as each profile is merged into the one before. A rise of
    // vip_level to 2 is announced but the fall to 1 is not, and the gift and sheet values post
    // only the first time, because the repeat changes nothing. The three stock keys post
    // formulaChange once each, even when empty.
    const std::pair<const char*, Texts> cases[] = {
        {"{'role_level':'5'}", {}},
        {"{'role_level':'4'}", {}},
        {"{'vip_level':'2'}", {"vipLevelChange", "vipAwardRedIcon"}},
        {"{'vip_level':'1'}", {}},
        {"{'general_pants_fragment':'1','blue_role_card_fragment':'1'}", {"mallRedIconStatus"}},
        {"{'free_shoes':{}}", {"shoesEvolveRedIcon", "mallRedIconStatus"}},
        {"{'first_vip_gift':'1','task_copy_plan':{'sheet_id':'2'}}", {"sectionChange", "activityRedIconStatus"}},
        {"{'first_vip_gift':'1','task_copy_plan':{'sheet_id':'2'}}", {}},
        {"{'props':{},'formula':{},'formula_new':{}}", Texts(3, "formulaChange")},
    };
    for (auto [profile, expected] : cases) {
        store().updateSelfInfo(json(profile));
        // Every profile ends with this event, whatever else it posts, so it is added last to each
        // expected list.
        expected.emplace_back("topInfoChange");
        EXPECT_EQ(takePosted(), expected) << profile;
    }
}

TEST_F(Store, TheProfileMergesTheBagInPlace)
{
    store().updateSelfInfo(
        json("{'props':{'1':{'pid':'1','name':'布','num':'2'}},'formula_new':{'g':[{'fid':'4','num':'1'}]}}"));
    // Kept as a plain pointer across the second profile, to show that the record is updated where
    // it is and not replaced by a new one.
    const Props* cloth = store().getPropsById(1);
    store().updateSelfInfo(
        json("{'props':{'1':{'num':'0'},'2':{'pid':'2','num':'3'}},'formula_new':{'g':[{'fid':'4','num':'2'}]}}"));
    // The second answer sends only a count for item 1, so its name stays. With a count of 0 the
    // record remains in props, but getProps leaves it out and lists item 2 alone.
    EXPECT_EQ(store().props.front(), cloth);
    EXPECT_EQ(cloth->name, "布");
    EXPECT_EQ(valuesOf(store().getProps(), &Props::pid), Ints{2});
    // The sent number replaces the stored one: 1 and then 2 gives 2, not 3.
    EXPECT_EQ(valuesOf(store().getFormulas2(), &Formula2::num), Ints{2});
}

// Late answers can arrive when there is no profile. They must not create one, and even the role
// card, which is no part of the profile, is not stored; no event goes out either.
TEST_F(Store, AnswersAfterLogoutChangeNothing)
{
    listenTo({"vipAwardRedIcon", "topInfoChange"});
    store().updateVipAwards(json("{'user_info':{'next_vip':'1'},'vip':[{}]}"));
    GetHandle::getInstance()->updateGet(json("{'data':{'role_cards':[{'id':'1'}],'user_info':{'stone':'1'}}}"));
    store().updateFragment(ItemCode::BlueRoleFragment, 50);
    EXPECT_FALSE(store().selfInfo || store().canExchangeFrags() || store().hasVipAward());
    EXPECT_TRUE(store().roleCards.empty());
    EXPECT_EQ(takePosted(), Texts{});
}

TEST_F(Store, QualityListsCountOnlyTheTeamAsWearersAndSamenessListsCountEveryone)
{
    // Player 1 has a card_pos and so is in the team, wearing shirt and shorts 10. Player 2 has
    // none and is a spare who wears 11.
    store().updateRoleCards(json(
        "[{'id':'1','card_pos':'2','jacket_id':'10','pants_id':'10'},{'id':'2','jacket_id':'11','pants_id':'11'}]"));
    const auto clothes =
        json(R"([{'id':'10','card_id':'5','card_quality':'2'},{'id':'11','card_id':'5','card_quality':'2'},
        {'id':'12','card_id':'5','card_quality':'2'},{'id':'13','card_id':'5','card_quality':'3','star':'1'}])");
    store().updateShirtCards(clothes);
    store().updateShortsCards(clothes);
    for (const CardKind kind : {CardKind::Shirt, CardKind::Shorts}) {
        // Without worn clothes, 10 is left out because a team player wears it, while 11 stays in
        // the list since its wearer is a spare. In the next line worn clothes are let in and the
        // last argument takes out 12, giving 10 and 11.
        EXPECT_EQ(ids(store().getCardsWithQuality(kind, 2, false, 0)), (Ints{11, 12}));
        EXPECT_EQ(ids(store().getCardsWithQuality(kind, 2, true, 12)), (Ints{10, 11}));
        // Here a spare player counts as a wearer too, so 11 goes as well and only 12 remains. The
        // card that is asked about is never in its own list, and 13 differs in quality and star.
        EXPECT_EQ(ids(store().getSameCards(store().getCardById(kind, 10), false)), Ints{12});
        EXPECT_EQ(ids(store().getSameCards(store().getCardById(kind, 10), true)), (Ints{11, 12}));
        EXPECT_EQ(ids(store().getBlueClothes(kind, 5, false)), Ints{12});
        EXPECT_EQ(store().getWearerId(store().getClothesById(kind, 11)), 2);
    }
    // Moves the team player from shorts 10 to shorts 12 directly on the record. The next list has
    // to follow at once: shirts 11 and 12 first, then shorts 10 and 11, now that 12 is worn.
    store().getRoleById(1)->pants_id = 12;
    EXPECT_EQ(ids(store().getClothesWithQuality(2, false, 0)), (Ints{11, 12, 10, 11}));
}

TEST_F(Store, TellsTheTeamFromTheSparePlayers)
{
    store().updateRoleCards(
        json(R"([{'id':'1','card_quality':'3','t_atk':'1'},{'id':'2','card_quality':'3','card_pos':'7','t_atk':'20'},
        {'id':'3','card_quality':'3','card_pos':'4','t_atk':'300','star':'1'}])"));
    // Only players with a card_pos add to the total: 20 + 300 = 320, without the 1 of the spare
    // player.
    EXPECT_EQ(store().totalAttack(), 320);
    // The lowest position comes first, not the order of the answer: player 3 stands at 4, player 2
    // at 7.
    EXPECT_EQ(store().getFirstRoleInTeam()->id, 3);
    EXPECT_EQ(ids(store().getRoleWithQuality(3, false, 0)), Ints{1});
    // This overload also takes a star. Asking for 0 leaves out player 3, who has one star, and the
    // last argument leaves out player 1.
    EXPECT_EQ(ids(store().getRoleWithQuality(3, 0, true, 1)), Ints{2});
    // Player 1 has no free double, because both others are in the team. With the team let in,
    // player 2 matches but player 3 still does not, as the stars differ.
    EXPECT_EQ(ids(store().getSameRoleCards(store().getRoleById(1), false)), Ints{});
    EXPECT_EQ(ids(store().getSameRoleCards(store().getRoleById(1), true)), Ints{2});
}

TEST_F(Store, FindsTheFirstCardOfAnIdHoweverTheCollectionChanged)
{
    // Gives -1 when no card has the id, which sets a missing card apart from one with 0 stars.
    const auto starOf = [](int id) {
        const RoleCard* card = store().getRoleById(id);
        return card ? card->star : -1;
    };
    store().updateRoleCards(json("[{'id':'1'},{'id':'2','star':'1'},{'id':'3'}]"));
    EXPECT_EQ(starOf(2), 1);
    store().addSomeRoleCards(json("[{'id':'2','star':'2'},{'id':'4','star':'4'}]"));
    EXPECT_EQ(starOf(2), 1) << "the first of two";
    EXPECT_EQ(starOf(4), 4);

    // One mention of an id removes one card, the first that has it, so the later card with two
    // stars takes its place in the look-up.
    store().delRoleCards("2");
    EXPECT_EQ(starOf(2), 2) << "the second, once the first has gone";
    // The second "2" in this list finds no card any more and is passed over without touching cards
    // 1 and 3.
    store().delRoleCards("2,4,2");
    EXPECT_EQ(starOf(2), -1);
    EXPECT_EQ(starOf(4), -1);
    EXPECT_EQ(ids(store().roleCards), (Ints{1, 3}));

    // Changed from outside the store: the last card taken away and another put in its place, then all replaced.
    store().roleCards.pop_back();
    // The collection has the same size as before, so a look-up that judged by the size alone would
    // still find card 3 and miss card 9.
    store().roleCards.push_back(records::load<RoleCard>(json("{'id':'9','star':'9'}")));
    EXPECT_EQ(starOf(3), -1);
    EXPECT_EQ(starOf(9), 9);
    // Taking out the front card moves card 9 to another position, which a remembered index would
    // miss.
    store().roleCards.erase(store().roleCards.begin());
    EXPECT_EQ(starOf(1), -1);
    EXPECT_EQ(starOf(9), 9);
    // The same id and the same number of cards, but a new record: an answer of 9 here would come
    // from the card that was replaced.
    store().updateRoleCards(json("[{'id':'9','star':'5'}]"));
    EXPECT_EQ(starOf(9), 5);
    store().roleCards.clear();
    EXPECT_EQ(starOf(9), -1);
}

TEST_F(Store, CardUpdatesPostWhatTheListsWaitFor)
{
    listenTo({"oneRoleChange", "oneShirtChange", "shirtCardsChange", "shortCardsChange"});
    store().updateShirtCards(json("[{'id':'5'},{'id':'6'},{'id':'7'}]"));
    // An answer without a list leaves the three shirts in place. Neither of these two calls posts
    // one of the events listened for.
    store().updateShirtCards({});
    // Card 1 is not held yet, so it is added, and the second entry is merged into it. That makes
    // one card with two stars, but a post for each entry.
    store().updateSomeRoleCards(json("[{'id':'1'},{'id':'1','star':'2'}]"));
    // For shirts an unknown id is not added: 6 gets its level and a post of its own, while 8 is
    // dropped.
    store().updateSomeShirtCards(json("[{'id':'6','level':'9'},{'id':'8'}]"));
    // Empty parts and words between the commas are skipped, so 5 and 7 go and only shirt 6 is
    // left.
    store().delShirtCards("5,,7,x");
    // Shorts added from an empty answer still post their change, which is the last one expected.
    store().addSomeShortCards({});

    EXPECT_EQ(takePosted(), (Texts{"oneRoleChange 1", "oneRoleChange 1", "oneShirtChange 6", "oneShirtChange",
                                   "shirtCardsChange", "shortCardsChange"}));
    EXPECT_EQ(valuesOf(store().roleCards, &Card::star), Ints{2});
    EXPECT_EQ(valuesOf(store().shirtCards, &ClothesCard::level), Ints{9});
}

TEST_F(Store, RepeatedAnswersStoreNothingTwice)
{
    // Each answer is applied twice. Records are matched by their ids, so the second round must
    // update them and not append copies.
    for (int repeat = 0; repeat < 2; ++repeat) {
        store().updateChapters(json("[{'chapter_id':'1','sheet_id':'1'},{'chapter_id':'2','sheet_id':'2'}]"));
        store().updateTasks(json("[{'task_id':'1','chapter_id':'1'},{'task_id':'2','chapter_id':'1'}]"));
        store().updateElites2(json("[{'elite_id':'1'},{'elite_id':'2'},{'elite_id':'3'}]"));
        store().updateActInners(4, json("{'copy':[{'act_id':'8'}]}"));
        store().updateBroadcasts(json("[{'id':'5'},{'id':'3'}]"));
    }
    // A later list with task 1 alone does not remove task 2. The single-task answer after it
    // changes left_times from 4 to 3 and keeps task_pro, which it does not send.
    store().updateTasks(json("[{'task_id':'1','chapter_id':'1','left_times':'4','task_pro':'1'}]"));
    store().updateTaskInfo(json("{'task_id':'1','left_times':'3'}"));

    EXPECT_EQ(store().getChaptersBySectionId(1).size(), 1u);
    EXPECT_EQ(valuesOf(store().getTasksByChapterId(1), &Task::left_times), (Ints{3, 0}));
    EXPECT_EQ(store().getTaskById(1)->task_pro, 1);
    // These come out in the reverse of the answer's order, and the second round must not turn them
    // round again.
    EXPECT_EQ(valuesOf(store().elites2, &WrapInfo::elite_id), (Ints{3, 2, 1}));
    EXPECT_EQ(store().getActInnerList(4).size(), 1u);
    EXPECT_EQ(ids(store().broadcasts), (Ints{5, 3}));
    // The maximum is the largest id seen, 5, and not that of the last entry, 3.
    EXPECT_EQ(store().maxBroadcastId, 5);
}

TEST_F(Store, AnAnswerWithoutAListKeepsTheMailAndTheAwards)
{
    store().updateMailList(json("[{'id':'1'}]"));
    store().updateNewbiewAward(json("[{'days':'1','status':'0'}]"));
    store().updateLevelAward(json("[{'level':'5','status':'0'}]"));
    store().updateTotalLoginAward(json("[{'login_days':'2','status':'0'}]"));
    // A default Json holds no list at all, which must be told apart from the empty list further
    // down: the first changes nothing, the second clears the mails.
    store().updateMailList(engine::Json());
    store().updateNewbiewAward(engine::Json());
    store().updateLevelAward(engine::Json());
    store().updateTotalLoginAward(engine::Json());

    EXPECT_EQ(ids(store().mails), Ints{1});
    EXPECT_TRUE(store().hasNewbieAward());
    EXPECT_TRUE(store().hasLevelAward());
    EXPECT_TRUE(store().hasTotalAward());

    store().updateMailList(json("[]"));
    EXPECT_TRUE(store().mails.empty());
}

// The mails still listed are the records the store held, with the answer's values; the list is the answer's.
TEST_F(Store, AMailboxFetchedAgainReloadsTheMailsItHeld)
{
    store().updateMailList(json("[{'id':'1','email_text':'a'},{'id':'2','email_text':'b','send_time':'9'},"
                                "{'id':'3','email_text':'c'}]"));
    // Held across the second answer so that the records in the new list can be compared with the
    // old ones by address.
    const engine::Ref<MailInfo> second = store().mails[1];
    const engine::Ref<MailInfo> third = store().mails[2];

    // Drops mail 1, brings 4, swaps the order of 2 and 3 and lists 3 twice. The first mention
    // takes over the held record and the second gets a record of its own, so its award_status is 0
    // and not the 1 of the first.
    store().updateMailList(json("[{'id':'3','email_text':'c','award_status':'1'},{'id':'4','email_text':'d'},"
                                "{'id':'2','email_text':'longer than any text that fits in place'},"
                                "{'id':'3','email_text':'again'}]"));

    EXPECT_EQ(ids(store().mails), (Ints{3, 4, 2, 3}));
    EXPECT_EQ(store().mails[0].get(), third.get());
    EXPECT_EQ(store().mails[2].get(), second.get());
    EXPECT_NE(store().mails[3].get(), third.get()) << "a mail listed twice is two records";
    EXPECT_EQ(second->email_text, "longer than any text that fits in place");
    EXPECT_EQ(second->send_time, 0) << "what the answer leaves out is not kept";
    EXPECT_EQ(valuesOf(store().mails, &MailInfo::award_status), (Ints{1, 0, 0, 0}));
    EXPECT_EQ(store().mails[3]->email_text, "again");
    EXPECT_EQ(store().getMailById(1), nullptr);
}

TEST_F(Store, NamesGroupsAndCountsShoes)
{
    // Two shoes of grade 1, one of grade 10, the highest, and one of grade 11, which lies above it
    // and so gets no name, no description and no group.
    store().updateShoesConfig(json(
        R"([{'shoes_id':'30001','grade':'1','act_type':'1'},{'shoes_id':'30005','grade':'1','act_type':'5','effect':'10'},
        {'shoes_id':'30050','grade':'10','act_type':'5'},{'shoes_id':'1','grade':'11','act_type':'6'}])"));
    store().updateSelfInfo(json("{'free_shoes':{'30005':2}}"));
    store().updateRoleCards(json("[{'shoes_id':'30005'},{'shoes_id':'30001'}]"));

    EXPECT_EQ(store().getShoesById(30050)->name, "十级全能鞋");
    EXPECT_EQ(store().getShoesById(30005)->pictureCode(), "1_5");
    EXPECT_EQ(store().getShoesDesc(30005), "提高攻击防御各10%");
    // Shoe 1 is known but out of range, shoe 2 is unknown. Both give empty texts.
    EXPECT_EQ(store().getShoesName(1) + store().getShoesDesc(1) + store().getShoesName(2), "");
    EXPECT_EQ(store().shoesLevelMap.size(), 2u);
    EXPECT_TRUE(store().shoesLevelMap.contains("9十级球鞋"));
    // The count joins idle and worn pairs: 30001 has one worn, 30005 has two idle and one worn, 2
    // + 1 = 3. The idle list counts only the two and leaves out 30001, which has none.
    EXPECT_EQ(valuesOf(store().getShoesByLevel(1), &Shoes::count), (Ints{1, 3}));
    EXPECT_EQ(valuesOf(store().getIdleShoesByLevel(1), &Shoes::count), Ints{2});
    EXPECT_FALSE(store().canEvolveShoes());
    // The sent map replaces the old one whole, so the two idle pairs of 30005 are gone. Three idle
    // pairs of one shoe are enough to evolve, two were not.
    store().updateSelfInfo(json("{'free_shoes':{'30001':3}}"));
    EXPECT_TRUE(store().canEvolveShoes());
    EXPECT_EQ(store().getIdleShoeCount(30005), 0);
}

TEST_F(Store, WorksValuesOutFromTheLevelTable)
{
    store().updateLevelConfigs(
        json(R"([{'t':'1','p':'2','d':'1','j':'0','g0':'100','g2':'85','f2':'10'},{'t':'1','p':'2','d':'2','j':'100'},
        {'t':'1','p':'2','d':'3','j':'300'},{'t':'1','p':'2','d':'4','j':'300'},
        {'t':'2','p':'2','d':'1','g1':'7','f1':'8'},{'t':'3','p':'2','d':'1','g1':'2.5','f1':'30'}])"));
    // Experience below zero still reads as level 1, and 300 passes straight to 4, the highest
    // level that it reaches, rather than stopping at 3.
    for (const auto& [exp, level] : {std::pair{-5, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 4}})
        EXPECT_EQ(store().getLevelByExp(2, LevelConfig::kRoleKind, exp), level) << exp;

    RoleCard player;
    player.card_quality = 2;
    player.card_level = 1;
    constexpr int kHuge = std::numeric_limits<int>::max();
    // With two stars, 85 at 150% is 127.5, cut to 127. A star without a value in the table gives
    // 0. The largest int at 100% has to come back unchanged, which a product held in an int could
    // not do.
    for (const auto& [star, ratio, attack] : {std::tuple{0, 100, 100}, {2, 150, 127}, {4, 150, 0}, {0, kHuge, kHuge}}) {
        player.star = star;
        player.attack_ratio = ratio;
        EXPECT_EQ(store().getRoleConfigAttack(&player), attack) << ratio;
    }
    // Level 2 runs from 100 to 300, so 150 is (150 - 100) / 200 = 25%, and 0 gives -50%. Level 3
    // has no width, which would mean dividing by zero, and level 4 is the last: both read 100.
    // Level 5 is not in the table and reads 0.
    for (const auto& [level, exp, rate] :
         {std::tuple{2, 150, 25}, {2, 0, -50}, {3, 300, 100}, {4, 0, 100}, {5, 0, 0}, {1, kHuge, kHuge}}) {
        player.card_level = level;
        player.card_total_exp = exp;
        EXPECT_EQ(store().getRoleConfigRate(&player), rate) << level << ' ' << exp;
    }

    const auto clothes = json("{'level':'1','card_quality':'2','star':'1'}");
    EXPECT_EQ(store().getShirtConfigAttack(records::load<ShirtCard>(clothes)), 7);
    EXPECT_EQ(store().getShortConfigDefence(records::load<ShortsCard>(clothes)), 8);
    // The chance keeps its fraction in the text, where the attack values above are cut to whole
    // numbers. A skill id of 0 gives an empty text.
    EXPECT_EQ(store().getSkillInfoByLevel(1, 50006), "2.5%几率触发防守能力+30%");
    EXPECT_EQ(store().getSkillInfoByLevel(1, 0), "");
}

TEST_F(Store, TheTutorialPicksSparePlayers)
{
    store().updateRoleCards(json(R"([{'id':'1','card_name':'岩峰立远','card_quality':'2','card_pos':'3'},
        {'id':'2','card_name':'岩峰立远','card_quality':'2'},{'id':'3','type':'3'},{'id':'4','type':'3'},
        {'id':'5','card_name':'岩峰立远','card_quality':'3'}])"));
    EXPECT_TRUE(store().handleGuide16());
    // Player 1 is picked here although he has a card_pos; handleGuide1 below then overwrites
    // guideRoleId1 with 2, the spare of the same name.
    EXPECT_EQ((Ints{store().guideRoleId1, store().guideRoleId5}), (Ints{1, 5}));
    EXPECT_TRUE(store().handleGuide1());
    EXPECT_EQ((Ints{store().guideRoleId1, store().guideRoleId2}), (Ints{2, 3}));
    // The step fails as a whole but keeps the part it did find: player 4, as 3 is already held in
    // guideRoleId2.
    EXPECT_FALSE(store().handleGuideNRW());
    EXPECT_EQ(store().guideRoleId4, 4);
}

TEST_F(Store, TheTutorialPicksUnwornClothes)
{
    const auto clothes =
        json("[{'id':'1','name':'澄南','type':'1'},{'id':'2','type':'3'},{'id':'3','type':'1'},{'id':'4','type':'3'}]");
    store().updateShirtCards(clothes);
    store().updateShortsCards(clothes);
    store().updateRoleCards(json("[{'id':'9','jacket_id':'1'}]"));
    // Shirt 1 is worn by player 9, so the first shirt pick stays 0 and the step fails. The shorts
    // are picked all the same, because jacket_id says nothing about them.
    EXPECT_FALSE(store().handleExchangeGuide());
    EXPECT_EQ((Ints{store().guideShirtId1, store().guideShortId1, store().guideShortId2}), (Ints{0, 1, 2}));
    store().handleGuideNRW();
    // Shorts 1 and 2 were taken by the step before, so the next of each type are chosen.
    EXPECT_EQ((Ints{store().guideShortId3, store().guideShortId4}), (Ints{3, 4}));
}

// A second exchange finds the clothes the player holds now, not those of the first, which may have gone since.
TEST_F(Store, TheTutorialPicksAfreshEachTime)
{
    store().updateShirtCards(json("[{'id':'1','name':'澄南','type':'1'},{'id':'2','type':'3'}]"));
    store().updateShortsCards(json("[{'id':'5','name':'澄南','type':'1'},{'id':'6','type':'3'}]"));
    store().updateRoleCards(json("[{'id':'9','card_name':'冷泉澈','card_quality':'2'},{'id':'10','type':'3'}]"));
    // Both steps must succeed here, or there would be no earlier picks for the second round to
    // replace.
    ASSERT_TRUE(store().handleExchangeGuide());
    ASSERT_TRUE(store().handleGuideNRW());

    // New ids, with the two types in the opposite order, so that neither an old pick nor a fixed
    // position gives the right answer.
    store().updateShirtCards(json("[{'id':'3','type':'3'},{'id':'4','name':'澄南','type':'1'}]"));
    store().updateShortsCards(json("[{'id':'7','type':'3'},{'id':'8','name':'澄南','type':'1'}]"));
    store().updateRoleCards(json("[{'id':'11','type':'3'}]"));
    EXPECT_TRUE(store().handleExchangeGuide());
    EXPECT_EQ((Ints{store().guideShirtId1, store().guideShirtId2, store().guideShortId1, store().guideShortId2}),
              (Ints{4, 3, 8, 7}));
    // The named player has gone, so guideRoleId3 falls back to 0 and does not keep the 9 of the
    // first round.
    EXPECT_FALSE(store().handleGuideNRW());
    EXPECT_EQ((Ints{store().guideRoleId3, store().guideRoleId4}), (Ints{0, 11}));
}

TEST_F(Store, AlbumKeysKeepTheAnswersOrder)
{
    // The number in front is the position of the group in the answer, which puts Z before B in a
    // map sorted by text. Keys of one group share a number and come out by letter. An empty group
    // keeps its key, and the empty answer after this one changes nothing.
    store().updateAlbumRoles(json("[{'Z':[{'card_id':'1'}]},{'C':[],'B':[]}]"));
    store().updateAlbumRoles({});
    Texts keys;
    for (const auto& [key, group] : store().albumRoleMap)
        keys.push_back(key);
    EXPECT_EQ(keys, (Texts{"0Z", "1B", "1C"}));
}

TEST_F(Store, GreenFragmentsLightNoRedDot)
{
    // A thousand green fragments do not count, and 44 purple ones are one short: 45 is the number
    // that turns the answer to true.
    store().updateSelfInfo(json("{'green_role_card_fragment':'1000','purple_pants_fragment':'44'}"));
    EXPECT_FALSE(store().canExchangeFrags());
    store().updateFragment(ItemCode::PurpleShortsFragment, 45);
    EXPECT_TRUE(store().canExchangeFrags());
}

TEST_F(Store, OnlyClothesOffersKeepTheCountsThatAnExchangeLeavesOut)
{
    // The numbers are my_frag, my_normal and my_formula of offer 3, then my_frag and my_normal of
    // offer 4. Role offers show 0 for the last two kinds even where the answers sent 5 and 2.
    const std::pair<CardKind, Ints> cases[] = {
        {CardKind::Role, {12, 0, 0, 1, 0}}, {CardKind::Shirt, {12, 5, 2, 1, 5}}, {CardKind::Shorts, {12, 5, 2, 1, 5}}};
    for (const auto& [kind, counts] : cases) {
        store().updateAssignDatas(
            kind, json("{'a':[{'id':'3','my_normal':'5'}],'b':[{'id':'4','my_frag':'1','my_normal':'5'}]}"));
        // The exchange sends no my_normal for offer 3. Clothes keep the 5 from the full list, and
        // offer 4, which is not mentioned, stays as it was.
        store().updateSomeAssignDatas(kind, json("{'data':{'frag':{'id':'3','my_frag':'12','my_formula':'2'}}}"));
        const AssignUIItem* bought = store().getAssignItemById(kind, 3);
        const AssignUIItem* other = store().getAssignItemById(kind, 4);
        EXPECT_EQ(bought->kind, traitsOf(kind).itemCode);
        EXPECT_EQ((Ints{bought->my_frag, bought->my_normal, bought->my_formula, other->my_frag, other->my_normal}),
                  counts);
    }
}

} // namespace
