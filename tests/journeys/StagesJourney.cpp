// Each kind of fight, from the home screen to its rewards.
#include "Classes/core/WaitDialog.h"
#include "tests/Classes/stages/StagesTest.h"

using namespace engine;
using StagesJourney = StagesTest;

TEST_F(StagesJourney, TheCampaignLeadsFromTalkAndMatchToTheDial)
{
    signInFresh();
    tap("image:home/tab_battle");
    shot("sections");
    tap("class:SectionLayout#2");
    expect("class:SectionLayer");

    openSection(1);
    shot("tasks");
    // Counted before the fight, since the check after the rewards compares against it: the first
    // task must leave the player with more cards than he had.
    const std::size_t cardsBefore = store().roleCards.size();
    execute(1);
    EXPECT_TRUE(reported("onBegin(task1)"));
    EXPECT_TRUE(reported("onCompleted(task1)"));
    // The completion report and the next guide's name are both there before the match has been
    // played to its end, so neither waits for finishMatch.
    EXPECT_EQ(store().nextGuideName, "taskDone1");
    finishMatch();
    EXPECT_TRUE(collectRewards());
    EXPECT_GT(store().roleCards.size(), cardsBefore);
    expect("class:TaskWidget#1 > image:instance/star2");

    execute(2);
    finishMatch();
    collectRewards();

    // The third task opens the dial where the first two played a match, so no finishMatch comes
    // before its rewards.
    execute(3);
    expect("class:DialLayer");
    wait(8);
    tap({320, 140});
    EXPECT_TRUE(collectRewards());
    expect("class:TaskWidget#3 > text=1/2");
    shot("progress");
}

TEST_F(StagesJourney, AChallengeIsWonAndBothThePopupAndTheListShowIt)
{
    signInVeteran();
    openPage("tzs");
    shot("list");
    // The name is read from the store, so the tap follows whatever the server calls the first
    // challenge.
    tap("text:" + store().getElite2ById(1)->elite_name);
    expect("class:ElitePopLayer > text=3/3");
    tap("image=instance/zd.png#1");
    EXPECT_TRUE(reported("onCompleted(elite"));
    finishMatch();
    EXPECT_TRUE(collectRewards());
    expect("class:ElitePopLayer > text=2/3");
    expect("image:instance/wc");
    shot("popup");

    // The popup has to close before the list's own count is checked. One fight takes the popup
    // from 3/3 to 2/3, and the list must agree with a 2.
    tap("image:signin/gb01");
    expectNo("class:ElitePopLayer");
    expect("class:EliteWidget2 > text=2");
}

TEST_F(StagesJourney, AnActivityStageCostsATryAndTheBackButtonReturnsToTheActivities)
{
    signInVeteran();
    openPage("hd");
    shot("activities");
    tap("image=instance/act_qf.png");
    // Read before the fight, because the text expected afterwards is worked out from it: with 3
    // tries before, the line must say 2.
    const int triesBefore = store().getActOut(1)->times;
    shot("stages");
    tap("class:ActInnerWidget#1");
    finishMatch();
    EXPECT_TRUE(collectRewards());
    expect(format("text:(今日剩余%d次)", triesBefore - 1));

    tap("image:instance/fh01");
    tap("image=instance/act_qz_shorts.png");
    tap("text:未开启");
    expect("text=活动暂未开启");
    // The one request is the fight above. A second would mean that the tap on the closed activity
    // had started a fight too.
    EXPECT_EQ(sent("/activity/actCopyFight"), 1u);
}

// Stages asked for before the player chose another activity, or went back to the activities, land late: he stays
// with what he chose.
TEST_F(StagesJourney, AnActivitysLateStagesLeaveThePlayerWithHisChoice)
{
    signInVeteran();
    openPage("hd");
    server().hold("/copy/actCopyInfo");
    tap("image=instance/act_qf.png");
    // As the answer to any other request would.
    WaitDialog::close();
    tap("image=instance/act_nrw.png");
    // Two answers are held by now. Letting the newer one go first makes the older one, for the
    // activity he left, land on top of his choice.
    server().releaseNewest("/copy/actCopyInfo");
    settle();
    // The text stops short of the number of tries, so the same target serves before and after the
    // older answer lands.
    const std::string chosen = format("text:%s(今日剩余", store().getActOut(2)->wrap_name.c_str());
    expect(chosen);
    server().release("/copy/actCopyInfo");
    settle();
    expect(chosen);

    // The stages are asked for again while the match plays; the player goes back before they come.
    server().hold("/copy/actCopyInfo");
    tap("class:ActInnerWidget#1");
    finishMatch();
    collectRewards();
    tap("image:instance/fh01");
    server().release("/copy/actCopyInfo");
    settle();
    expect("image=instance/act_qf.png");
    expectNo("class:ActInnerWidget");

    // A fight answered after the player went back still brings the tries it left into the store, and shows nothing.
    tap("image=instance/act_qf.png");
    server().hold("/activity/actCopyFight");
    tap("class:ActInnerWidget#1");
    tap("image:instance/fh01");
    server().release("/activity/actCopyFight");
    settle();
    finishMatch();
    collectRewards();
    settle();
    expect("image=instance/act_qf.png");
    expectNo("class:ActInnerWidget");
    const int triesADay = store().getActInnerList(1).front()->times_limit;
    // The store's tries must equal the daily limit less the fights the server counted today: with
    // a limit of 5 and 2 counted, 3.
    EXPECT_EQ(store().getActOut(1)->times, triesADay - practice::countIn(server().player().today, "activityTries/1"));
}

TEST_F(StagesJourney, ALeagueCupPaysCoinsAndCanBeReset)
{
    signInVeteran();
    openPage("qgls");
    wait(1);
    shot("cups");
    // Taken before the cup is played, as the gain is checked to the coin against what the store
    // lists for cup 1.
    const int coinsBefore = profile().silver_coin;
    tap("image=league/image1.png#1");
    finishMatch();
    EXPECT_EQ(profile().silver_coin, coinsBefore + store().leagueInfo.getItemById(1)->gain_coin);
    // The rows near the screen are built, and each of those bears a lock just where its cup is still locked: all but
    // the one passed and the next.
    const auto& list = *as<ListView>(expect("image=league/image1.png#1")->getParent()->getParent());
    int built = 0;
    // A row's tag is the id of its cup. Rows whose tag finds no cup, or that are not built yet,
    // have nothing to compare and are passed over.
    for (const Widget* row : list.getItems()) {
        const LeagueItem* cup = store().leagueInfo.getItemById(row->getTag());
        if (!cup || !row->isBuilt())
            continue;
        ++built;
        const bool locked = std::ranges::any_of(
            row->getChildren(), [](const Node* child) { return child->getShownPicture() == "league/image6.png"; });
        // With cup 1 just won, cups 1 and 2 must show no lock, and cup 3 onwards must show one.
        EXPECT_EQ(locked, cup->id > 2) << cup->id;
    }
    // Without this floor the loop would also pass on a list where no row was built, having
    // compared nothing.
    EXPECT_GE(built, 4);

    tap("image=league/icon1.png");
    EXPECT_EQ(store().leagueInfo.pass_id, 0);
    expect("class:LeagueLayer > text=0");
}

TEST_F(StagesJourney, TheArenaGivesAPlaceThenPointsAndShowsItsRankingsAndRules)
{
    signInVeteran();
    tap("image:home/tab_ladder");
    expect("text=千名之外");
    shot("arena");
    tap("image=ladder/btn_place.png");
    expectNo("class:ReplayLayer5");
    expectNo("text=千名之外");

    const int pointsBefore = profile().points_n;
    tap("image=ladder/btn_challenge.png");
    finishMatch();
    collectRewards();
    EXPECT_GT(profile().points_n, pointsBefore);
    expect(format("image=ladder/bg.png > text=%d", profile().points_n));

    const int challengesBefore = profile().arena_challenge_times;
    tap("image=ladder/btn_buy.png");
    tap("image:talk/qd01");
    // One purchase adds ten challenges: with 4 left before, the bar must read 14.
    expect(format("image=ladder/bottomBg.png > text=%d", challengesBefore + 10));
    EXPECT_TRUE(reported("onPurchase(购买竞技场次数, 1, 50"));

    tap("image=ladder/btn_rankList.png");
    shot("rankings");
    tap("image=ranklist/1.png");
    expect("class:PlayerInfoLayer > text=" + store().rankList.front()->nickname);
    expect("class:PlayerInfoWidget");
    shot("profile");
    // Both layers close by the same picture, so each tap names its layer. The profile, opened from
    // the rankings, goes first.
    tap("class:PlayerInfoLayer > image:signin/gb01");
    tap("class:RankListLayer > image:signin/gb01");

    // The rules are opened twice but may be asked for only once, so the second visit must show its
    // icons without a new request.
    for (int visit = 0; visit < 2; ++visit) {
        tap("image=ladder/btn_rule.png");
        expect("class:RankRuleWidget > class:BaseIcon");
        shot("rules");
        tap("class:RankRuleLayer > image:signin/gb01");
    }
    EXPECT_EQ(sent("/arena/rewardRule"), 1u);
}
