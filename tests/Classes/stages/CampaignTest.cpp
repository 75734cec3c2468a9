/*
 * Follows the campaign from its hub through sections and tasks to a fight, and checks two plain
 * functions that need no stage. The screen tests sign a role in first and then open a section,
 * because the tasks they change exist only from then on. Some alter the store directly, others
 * rewrite or hold the server's answer. Those that hold one act while it is outstanding, then
 * release it and look at what the screen and the profile have made of it.
 */
#include "Classes/stages/BattleLayer.h"
#include "Classes/stages/SectionLayout.h"
#include "Classes/stages/TaskLayer.h"
#include "Classes/stages/TaskWidget.h"
#include "tests/Classes/stages/StagesTest.h"

using namespace engine;

using CampaignTest = StagesTest;

constexpr char kFight[] = "/task/taskCopyFight";

TEST(TalkText, IsCutIntoItsLines)
{
    using Lines = std::vector<std::string>;
    // Only the outer brackets part the lines, so the inner pair around y survives. Text without
    // brackets is one line, and a reversed pair gives none.
    EXPECT_EQ(TaskLayer::getTalkArray("[A:x][B:[y]]"), (Lines{"A:x", "B:[y]"}));
    EXPECT_EQ(TaskLayer::getTalkArray("[A:x]"), Lines{"A:x"});
    EXPECT_EQ(TaskLayer::getTalkArray("A:x"), Lines{"A:x"});
    EXPECT_EQ(TaskLayer::getTalkArray("]["), Lines{});
}

TEST(SectionDesign, RepeatsEverySevenSectionsForAnyId)
{
    // The extremes guard the arithmetic, as subtracting 1 from the lowest id would overflow. The
    // highest is 7 × 306783378 + 1 and has design 1; the lowest plus 7 × 306783379 is 5.
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    // Ids below 1 continue the cycle backwards: 0 has the seventh design, -6 the first.
    for (const auto& [id, design] :
         {std::pair{1, 1}, {7, 7}, {8, 1}, {16, 2}, {0, 7}, {-1, 6}, {-6, 1}, {-7, 7}, {kHighest, 1}, {kLowest, 5}})
        EXPECT_EQ(SectionLayout::designOf(id), design) << id;
}

TEST_F(CampaignTest, TheHubKeepsItsPageWhenTheLeagueIsLockedAndOffersTheStaminaTip)
{
    signInFresh();
    openPage("qgls");
    expect("text=40级开放全国联赛");
    expect("class:SectionLayer");
    tap({320, 1060});
    expect("class:PowerTipLayer");
}

TEST_F(CampaignTest, AMissingSectionPictureIsLeftOut)
{
    allowMissing("instance/s99_3.jpg");
    signInFresh();
    // The picture's name is changed before the page opens, since the section is laid out from this
    // record.
    store().sections.front()->s_pic = "99";
    tap("image:home/tab_battle");
    expectNo("class:SectionLayout#1 > image:_3.jpg");
    tap("class:SectionLayout#1");
    expect("class:TaskLayer");
}

TEST_F(CampaignTest, TheSectionsPageSoundsOnceOnOpeningAndNotWhenADragSnapsBack)
{
    signInFresh();
    const auto turns = [] { return std::ranges::count(audio::state().effects, "sound/nextPage.wav"); };
    const auto before = turns();
    tap("image:home/tab_battle");
    waitFor("class:SectionLayout");
    wait(1);
    EXPECT_EQ(turns(), before + 1);
    // A drag of 40 units is too short to turn the page, so it slides back to index 0 without a
    // sound.
    drag({320, 600}, {280, 600});
    wait(1);
    EXPECT_EQ(turns(), before + 1);
    EXPECT_EQ(find<PageView>()->getPageIndex(), 0);
}

TEST_F(CampaignTest, ACachedSectionOpensWithoutARequestAndIsLaidOutAlike)
{
    signInFresh();
    openSection(1);
    const Rect asRequested = expect("class:TaskWidget#1")->getWorldBox();
    server().clearRequests();
    openSection(1);
    EXPECT_EQ(expect("class:TaskWidget#1")->getWorldBox(), asRequested);
    for (const auto& request : server().requests())
        EXPECT_FALSE(request.path.starts_with("/copy")) << request.path;
}

TEST_F(CampaignTest, TheTutorialLearnsATasksPlaceOnlyOnceTheListHasScrolled)
{
    signInFresh();
    openSection(1);
    profile().plan_task_id = 4;
    find<TaskLayer>()->parseData("", "taskList", {});
    // The list has just been rebuilt and has not scrolled yet, so a place given now would soon be
    // wrong.
    EXPECT_FALSE(askGuide("task4Pos"));

    wait(0.1f);
    const std::optional<Vec2> hole = askGuide("task4Pos");
    ASSERT_TRUE(hole);
    EXPECT_TRUE(BattleLayer::getMiddleRect().contains(*hole));
    EXPECT_TRUE(findAll<TaskWidget>().at(3)->getButton()->containsWorldPoint(*hole));
}

TEST_F(CampaignTest, ShortStaminaAndUsedUpRunsAreAskedAboutBeforeAnythingIsSent)
{
    signInVeteran();
    openSection(1);
    Task& task = *findAll<TaskWidget>().front()->getTask();
    // Sets the stamina one below the task's cost and keeps the old value for the second half.
    const int stamina = std::exchange(profile().current_power, toInt(task.power_use) - 1);
    execute(task.task_id);
    expect("text:体力不足");
    tap("image:talk/sl01");

    profile().current_power = stamina;
    task.use_stone = 20;
    // The offer is declined first and confirmed second. The count at the head of the second round
    // shows that declining sent nothing.
    for (const char* button : {"image:talk/sl01", "image:talk/qd01"}) {
        EXPECT_EQ(sent("/task/buyTaskFight"), 0u);
        execute(task.task_id);
        expect("text:需要花费20钻石");
        tap(button);
    }
    EXPECT_EQ(sent("/task/buyTaskFight"), 1u);
    EXPECT_EQ(sent(kFight), 0u);
}

TEST_F(CampaignTest, TheScreenFollowsTheProgressIntoANewChapterAndOutOfTheSection)
{
    signInFresh();
    openSection(1);
    // The rewritten answer reports progress in chapter 2, so the task list has to change to that
    // chapter's tasks.
    edit(kFight, R"("chapter_id":"1")", R"("chapter_id":"2")");
    execute(1);
    expect("class:TaskWidget > text=第6关");
    finishMatch();
    collectRewards();

    tap("image:instance/task_done");
    edit(kFight, R"("sheet_id":"1")", R"("sheet_id":"2")");
    execute(2);
    expect("class:SectionLayer");
    expect("class:ReplayLayer5");
}

TEST_F(CampaignTest, AFightAnsweredAfterTheScreenHasLeftIsNotShownButAdvancesTheCampaign)
{
    signInFresh();
    openSection(1);
    server().hold(kFight);
    execute(1);
    tap("image=instance/tzs.png");
    server().release(kFight);
    settle();
    EXPECT_EQ(sent(kFight), 1u);
    expectNo("class:ReplayLayer5");
    expectNo("class:DialLayer");
    // The fight was won on the server, so the plan moves from task 1 to 2 although no replay is
    // shown.
    EXPECT_EQ(profile().plan_task_id, 2);
}

TEST_F(CampaignTest, EachClothesAnswerOpensTheKindThatItsRequestNamed)
{
    signInFresh();
    openSection(1);
    const auto cards = findAll<TaskWidget>();
    cards[0]->getTask()->drop_goods = "7:10901:1";
    cards[1]->getTask()->drop_goods = "8:20901:1";
    allowMissing("shorts/*.png"); // the task keeps the picture of the drop that it had
    server().hold("/card/equipDetail");
    // The cards are indexed from 0 but the selector counts from 1.
    for (const int index : {0, 1}) {
        cards[index]->show();
        tap(format("class:TaskWidget#%d > class:BaseIcon", index + 1));
    }
    server().release("/card/equipDetail");
    settle();
    expect("class:BattleLayer > class:ShirtCardDetailLayer");
    expect("class:BattleLayer > class:ShortDetailLayer");
}
