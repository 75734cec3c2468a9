/*
 * Exercises the three competitions: the challenge stages, the league with its automatic run, and
 * the arena. Each test signs the veteran in, opens a page and then shapes the server's answers by
 * editing, holding, refusing or dropping them. The league tests depend on game time, which they
 * advance in steps measured against the length of one round. Elsewhere the order in which held
 * answers are released is what matters.
 */
#include "Classes/data/GetHandle.h"
#include "tests/Classes/stages/StagesTest.h"

#include <array>

using namespace engine;
using ChallengeTest = StagesTest;
using ArenaTest = StagesTest;

namespace {

constexpr char kCup[] = "/league/leagueCup";
constexpr float kRoundSeconds = 13;

class LeagueTest : public StagesTest {
protected:
    void openLeague()
    {
        signInVeteran();
        // The role is already signed in, so the level has to be changed on the server and in the
        // profile alike.
        server().editPlayer([](practice::Player& player) { player.vipLevel = 2; });
        profile().vip_level = 2;
        openPage("qgls");
    }
    void startAutomatic() { tap("image=league/icon2.png"); }
    static int prizeOf(int cup) { return store().leagueInfo.getItemById(cup)->gain_coin; }
};

} // namespace

TEST_F(ChallengeTest, ThePopupOutlivesAListAnswerForItsStage)
{
    signInVeteran();
    openPage("tzs");
    server().hold("/elitist/wrapInfo");
    server().hold("/elitist/copyInfo");
    tap("image=instance/tzs.png");
    post("refreshEliteLayer");
    tap("class:EliteWidget2#1");
    for (const char* path : {"/elitist/wrapInfo", "/elitist/copyInfo"}) {
        server().release(path);
        settle();
        wait(0.1f);
    }
    // The list shows the latest stage first, so its first row belongs to the last record in the
    // store.
    expect("class:ElitePopLayer > text=" + store().elites2.back()->elite_name);
    expect("image=instance/zd.png");
}

TEST_F(ChallengeTest, TheTutorialsHolesLieOnTheFirstRowAndItsEasyButton)
{
    signInVeteran();
    openPage("tzs");
    post("refreshEliteLayer");
    const std::optional<Vec2> row = askGuide("elite1");
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, expect("class:EliteWidget2#1")->getWorldBox().centre());

    post("elite1");
    // The popup's buttons depend on the stage's details, so the guide has no place for them until
    // the answer is in.
    EXPECT_FALSE(askGuide("elite1Easy"));
    settle();
    EXPECT_TRUE(expect("image=instance/zd.png#1")->containsWorldPoint(askGuide("elite1Easy").value()));
    post("closeBtn");
    expectNo("class:ElitePopLayer");
}

TEST_F(ChallengeTest, AFightAnsweredAfterThePopupClosedStillPlaysAndRefreshesTheList)
{
    constexpr char kFight[] = "/elitist/fight";
    signInVeteran();
    openPage("tzs");
    tap("class:EliteWidget2#1");
    server().hold(kFight);
    tap("image=instance/zd.png#1");
    // The popup is closed while the fight is unanswered, so neither the replay nor the refresh may
    // depend on it.
    tap("image:signin/gb01");
    server().release(kFight);
    settle();
    EXPECT_EQ(expect("class:ReplayLayer5")->getOrder(), 10);
    expect("class:EliteWidget2#1 > text=2");
}

namespace {

/// After a fight the popup asks for the challenge list and then for the stage's details; which answer lands first.
enum class Landing { ListFirst, DetailsFirst };

class ListAndDetails : public StagesTest, public testing::WithParamInterface<Landing> {};

} // namespace

TEST_P(ListAndDetails, ShowTheTriesThatTheServerCountsWhenTheDetailsLackThem)
{
    constexpr char kList[] = "/elitist/wrapInfo";
    constexpr char kDetails[] = "/elitist/copyInfo";
    signInVeteran();
    openPage("tzs");
    tap("class:EliteWidget2#1");
    const int stageId = store().elites2.back()->elite_id;
    // Strips the count of tries from the details, leaving the list as the one answer that carries
    // it.
    edit(kDetails, R"("fight_times":"\d+",?)", "");
    server().hold(kList);
    server().hold(kDetails);
    tap("image=instance/zd.png#1");
    // The details were asked for once when the popup opened, so a second request marks the one
    // after the fight. Both must be waiting before either is released, or the order would not be
    // tested.
    waitUntil([&] { return sent(kList) > 0 && sent(kDetails) > 1; });
    for (const char* path :
         GetParam() == Landing::ListFirst ? std::array{kList, kDetails} : std::array{kDetails, kList}) {
        server().release(path);
        settle();
    }
    finishMatch();
    collectRewards();

    const int tries = practice::countIn(server().player().today, format("challengeTries/%d", stageId));
    ASSERT_GT(tries, 0);
    EXPECT_EQ(store().getElite2ById(stageId)->fight_times, tries);
    // With one try used this reads 2/3, whichever answer came first.
    expect(format("class:ElitePopLayer > text=%d/3", 3 - tries));
}

INSTANTIATE_TEST_SUITE_P(, ListAndDetails, testing::Values(Landing::ListFirst, Landing::DetailsFirst),
                         [](const testing::TestParamInfo<Landing>& info) {
                             return info.param == Landing::ListFirst ? "ListFirst" : "DetailsFirst";
                         });

TEST_F(LeagueTest, ExtremeCountsOnTheCompetitionsPagesDoNotOverflow)
{
    edit("/league/index", R"("pass_id":"0")", R"("pass_id":"99999999999")");
    openLeague();
    startAutomatic();
    expectNo("class:TickerLayer");

    for (const char* path : {"/elitist/wrapInfo", "/elitist/copyInfo"})
        edit(path, R"("fight_times":"0")", R"("fight_times":"-99999999999")");
    tap("image=instance/tzs.png");
    tap("class:EliteWidget2#1");
    // Three minus the hugely negative count is beyond an int, so the popup shows the largest int
    // instead.
    expect("class:ElitePopLayer > text=2147483647/3");
}

TEST_F(LeagueTest, TheAutomaticChallengeFightsEveryThirteenSecondsUpToTheProgressCup)
{
    openLeague();
    startAutomatic();
    // The first fight starts at once. After 12 seconds it is still the only one, and after 14 the
    // second has been sent.
    wait(kRoundSeconds - 1);
    EXPECT_EQ(sent(kCup), 1u);
    wait(2);
    EXPECT_EQ(sent(kCup), 2u);
    expect(format("class:TickerLayer > text=%d", prizeOf(1) + prizeOf(2)));
    shot("ticker");

    // The third cup is the last within the veteran's progress, so the run ends there and a new one
    // is turned down.
    waitForNo("class:TickerLayer", 2 * kRoundSeconds);
    EXPECT_EQ(sent(kCup), 3u);
    startAutomatic();
    expect("text=当前关卡尚未通过，不能自动挑战");
}

TEST_F(LeagueTest, ARefusedOrFailedAutomaticFightEndsTheRun)
{
    openLeague();
    const std::function<void()> mishaps[] = {[&] { server().refuse(kCup, 1); }, [&] { server().drop(kCup); }};
    for (const auto& arrange : mishaps) {
        arrange();
        startAutomatic();
        expect("class:TickerLayer");
        // The count starts afresh after the fight that went wrong, so zero means that no further
        // round followed it.
        server().clearRequests();
        waitForNo("class:TickerLayer", kRoundSeconds + 1);
        EXPECT_EQ(sent(kCup), 0u);
    }
}

TEST_F(LeagueTest, ALostAutomaticFightIsRetriedAndAddsNoCoins)
{
    openLeague();
    startAutomatic();
    // The first fight has already been won. From here the answer leaves the progress at cup 1, so
    // the fights at 13 and 26 seconds count as lost.
    server().replace(kCup, R"({"code":0,"data":{"pro":{"pass_id":"1"}}})");
    wait(2 * kRoundSeconds + 1);
    EXPECT_EQ(sent(kCup), 3u);
    expect(format("class:TickerLayer > text=%d", prizeOf(1)));
}

TEST_F(LeagueTest, WildPrizesDoNotOverflowTheTickersCoins)
{
    for (const char* path : {"/league/index", kCup})
        edit(path, R"("gain_coin":"?\d+"?)", R"("gain_coin":"2000000000")");
    openLeague();
    startAutomatic();
    wait(kRoundSeconds + 1);
    // Two prizes of 2000000000 make 4000000000, which is more than an int holds, so the total
    // stops at the largest int.
    expect("class:TickerLayer > text=2147483647");
}

TEST_F(LeagueTest, ACupRevealsNothingOfAnEarlierAnswer)
{
    openLeague();
    // Plants gains from another answer and makes sure they are there, since otherwise the missing
    // reveal below would prove nothing.
    ASSERT_FALSE(GetHandle::getInstance()
                     ->updateGet(Json::parse(R"({"data":{"user_info":{"blue_role_card_fragment":"99999"}}})"))
                     ->getGains()
                     .empty());
    tap("image=league/image1.png#1");
    finishMatch();
    EXPECT_FALSE(collectRewards());
}

TEST_F(ArenaTest, OnlyOneChallengeIsInFlightAndRunningOutOffersMore)
{
    constexpr char kChallenge[] = "/arena/arenaFight";
    signInVeteran();
    tap("image:home/tab_ladder");
    server().hold(kChallenge);
    tap("image=ladder/btn_place.png");
    tap("image=ladder/btn_place.png");
    // The second tap falls while the first challenge is still unanswered and must not send
    // another.
    EXPECT_EQ(sent(kChallenge), 1u);
    server().release(kChallenge);
    settle();

    server().refuse(kChallenge, 600);
    tap("image=ladder/btn_challenge.png");
    tap("image:talk/qd01");
    EXPECT_TRUE(reported("onPurchase(购买竞技场次数"));

    // With nothing bought today and VIP level 5, the offer names the next level, 6.
    profile().today_buy_arena = 0;
    profile().vip_level = 5;
    tap("image=ladder/btn_buy.png");
    expect("text:vip6每天");
}
