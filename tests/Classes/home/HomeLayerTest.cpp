// The main scene with its bar and ticker, the home page, and the popups that it opens.
#include "Classes/core/BuildSettings.h"
#include "Classes/core/RefreshPowerHandle.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/home/MainLayer.h"
#include "Classes/home/TopMessage.h"
#include "Classes/shop/Activity.h"
#include "tests/Classes/home/HomeTest.h"
#include "tests/Classes/widgets/BareStageTest.h"

using namespace engine;

namespace {

constexpr char kBroadcasts[] = "/act/broadcast";

// A refusal parts the bar from the page: the index moves to Ladder while the home page stays on
// screen. The strategy gate is tried on both sides of its limit, 24 being the last level refused
// and 25 the first let in.
TEST_F(HomeTest, GatesRefuseBelowTheirLevel)
{
    signInFresh();
    updateProfile(R"({"role_level": "19"})");
    tap("image=home/tab_ladder.png");
    expect("text=竞技场20级开放");
    expect("class:HomeLayer");
    EXPECT_EQ(find<BottomBar>()->getIndex(), MainTab::Ladder);

    updateProfile(R"({"role_level": "24"})");
    tap("image=home/btn_strategy.png");
    expect("text=战术系统25级开放");
    updateProfile(R"({"role_level": "25"})");
    tap("image=home/btn_strategy.png");
    expect("class:StrategyLayer");
    // Level 25 also passes the ladder's limit of 20, so the tap that was refused at 19 now
    // replaces the home page.
    tap("image=home/tab_ladder.png");
    expectNo("class:HomeLayer");
}

TEST_F(HomeTest, TheBarServesTheTutorial)
{
    signInVeteran();
    std::string heard;
    // Both observers append to the same string, so one comparison covers content and order: the
    // tab's place arrives as text in answer to teamTabReq, and the call for the next step comes
    // after it.
    runningScene()->observe("teamTabRes", [&](Object* place) { heard += Text::of(place); });
    runningScene()->observe("loadNextGuide", [&] { heard += " next"; });
    post("teamTabReq");
    post("teamTab");
    EXPECT_EQ(heard, "166.000000,44.000000,80,80 next");
    expect("class:FormationLayer");
    EXPECT_EQ(find<BottomBar>()->getIndex(), MainTab::Team);
}

using BottomBarAlone = BareStageTest;

TEST_F(BottomBarAlone, WithNobodyToTellTapsAndTheTutorialChangeNothing)
{
    // With a null delegate, neither a tap nor battleTab has anyone to change the page for it. The
    // index and the visible child with tag 100 therefore stay with the home tab, and no
    // loadNextGuide goes out, so the tutorial does not move on past a page that never opened.
    const BottomBar* bar = runningScene()->place(BottomBar::create(nullptr));
    overhear("loadNextGuide");
    tap("image=home/tab_team.png");
    post("battleTab");
    EXPECT_EQ(bar->getIndex(), MainTab::Home);
    EXPECT_TRUE(expect("image=home/tab_home.png")->getChildByTag(100)->isVisible());
    EXPECT_EQ(heard, "");
}

TEST_F(HomeTest, DotsAndTheMailCountFollowTheStore)
{
    for (const char* path : {"/user/levelAwardList", "/user/newUserAwardList", "/user/getPowerStatus"})
        answerWith(path, "[]");
    // The empty answers have to be in place before the login, or awards reported there could light
    // the activity dot before the test posts anything.
    signInFresh();
    const Target activityDot = "image=home/tab_activity.png > image=home/notice3.png";
    expectNo(activityDot);
    post("showactivityRedIcon");
    post("showactivityRedIcon");
    // Two posts must leave a single dot, which one activityRedIconStatus then clears.
    EXPECT_EQ(count(activityDot), 1);
    post("activityRedIconStatus");
    expectNo(activityDot);

    expect("image=home/btn_daily.png > image=home/notice3.png");
    // The badge stops at 99, so 150 new mails read as 99. The home tab is tapped after the profile
    // changes to bring the new count, and the mail sound, onto the page.
    updateProfile(R"({"new_email": "150"})");
    tap("image=home/tab_home.png");
    expect("image=home/btn_daily.png > image=home/notice3.png");
    expect("image=home/btn_msg.png > text=99");
    EXPECT_EQ(audio::state().effects.back(), "sound/mail.wav");
    // Opening the home tab a second time must not ask for the login awards again.
    EXPECT_EQ(sent("/user/totalLoginAwardList"), 1u);
}

TEST_F(HomeTest, TheNoticeOpensByItselfExceptForANewcomer)
{
    answerWith("/user/attackAppendConf", R"({"pop_notice": "1"})");
    signInFresh();
    EXPECT_TRUE(openedPages().empty());
    logOut();
    signInVeteran();
    // Both logins get the same pop_notice of 1, so the difference between no page and one page
    // comes from the player alone.
    ASSERT_EQ(openedPages().size(), 1u);
    EXPECT_NE(openedPages()[0].find("/act/notice?token="), std::string::npos);
}

TEST_F(HomeTest, AnEmptyPositionIsPointedOutOnceALevel)
{
    signInFresh();
    int offers = 0;
    runningScene()->observe("addRole", [&] { ++offers; });
    store().selfInfo->plan_task_id = 2;
    store().selfInfo->battle_card_num = 5;
    // The counter is never reset, so the second number is a running total: nothing at 9, the first
    // offer at 10, none on the repeat at 10, and the second offer at 11.
    for (const auto& [level, expected] : {std::pair{9, 0}, {10, 1}, {10, 1}, {11, 2}}) {
        store().selfInfo->role_level = level;
        MainLayer::current()->BottomBarClicked(MainTab::Home);
        wait(0.2f);
        EXPECT_EQ(offers, expected) << "level " << level;
    }
}

TEST_F(HomeTest, TheExitPromptRemindsOfTomorrowsGift)
{
    signInFresh();
    back();
    expect("text:明天登录游戏奖励");
    expect("image=talk/npc2.png");
    shot("prompt");
    back();
    // With the second day's award claimed there is nothing left to remind of, and the next prompt
    // falls back to the plain question.
    store().getNewBieAwardById(2)->status = AwardStatus::Claimed;
    back();
    expect("text=现在退出游戏？");
}

TEST_F(HomeTest, TheLevelAwardPromptOpensItsPageWhereverThatStands)
{
    signInVeteran();
    // With all but one of the other activities over, the level rewards are no longer the third page.
    std::string statuses;
    for (const Activity& activity : Activity::all()) {
        const bool open = &activity == &Activity::all().front() || &activity == Activity::withPageKey("act_level");
        // The first entry opens the object with a brace and later ones follow a comma, giving text
        // such as {"a": "1","b": "0". The closing brace is added when the answer is set.
        statuses +=
            format(R"(%s"%s": "%d")", statuses.empty() ? "{" : ",", std::string(activity.statusKey).c_str(), open);
    }
    answerWith("/act/actButton", statuses + "}");

    post("levelAwardConfirm");
    confirm();
    const PageView* pages = waitFor<PageView>();
    // Two open activities make two pages, so the level rewards are identified by the name of the
    // current page and not by a fixed index.
    ASSERT_EQ(pages->getPages().size(), 2u);
    EXPECT_EQ(pages->getPages().at(pages->getPageIndex())->getName(), "act_level");
    EXPECT_EQ(find<BottomBar>()->getIndex(), MainTab::Activity);
}

TEST_F(HomeTest, AnswersToAnEndedSessionAreDropped)
{
    // Held across the logout: a refusal that would raise an alert, and a list that is not the next player's.
    server().hold("/user/levelAwardList");
    server().hold(kBroadcasts);
    server().hold("/act/giftCard");
    signInVeteran();
    tap("image=home/btn_set.png");
    // A code that does not exist makes the held answer a refusal, whose alert would show up on the
    // login screen if it were still handled.
    typeInto("class:EditBox", "nonsense");
    tap("image=setting/dui01.png");
    tap("image=setting/zx01.png");
    waitFor("image=start/qq.png");

    server().release("/act/giftCard");
    server().release(kBroadcasts);
    settle();
    expectNo("text=礼包码不存在");
    EXPECT_TRUE(store().broadcasts.empty());

    // An empty profile goes into the store before the last answer is let through, so the list has
    // to be dropped in that state too, and not just straight after the logout.
    updateProfile("{}");
    server().release("/user/levelAwardList");
    settle();
    EXPECT_TRUE(store().levelAwards.empty());
}

TEST_F(HomeTest, TheTickerCountsRunsDownAndThenPolls)
{
    answerWith(kBroadcasts, R"([{"id": "4", "content": "两次", "show_times": "2"},
                                {"id": "7", "content": "一次", "show_times": "1"}])");
    signInVeteran();
    // Replaced after the login, so the first list is already running and each later poll brings
    // nothing new.
    answerWith(kBroadcasts, "[]");
    Node* ticker = expect("class:TopMessage");
    const auto running = [&] { return texts(ticker); };
    EXPECT_EQ(running(), (std::vector<std::string>{"两次", "一次"}));
    waitUntil([&] { return running() == std::vector<std::string>{"两次"}; }, 20);
    EXPECT_EQ(sent(kBroadcasts), 1u);

    // Polling starts once the last run is used up. The request carries 7, the larger of the two
    // ids, even though that message ran out first.
    waitUntil([&] { return sent(kBroadcasts) == 2; }, 15);
    EXPECT_TRUE(lastBody(kBroadcasts).ends_with("&id=7"));
    // No request after 29 seconds and one after 31 puts the polling interval between the two.
    wait(29);
    EXPECT_EQ(sent(kBroadcasts), 2u);
    wait(2);
    EXPECT_EQ(sent(kBroadcasts), 3u);
}

TEST_F(HomeTest, ALongNameInTheHeaderEndsShortOfTheCoins)
{
    signInVeteran();
    updateProfile(R"({"nickname": ")" + std::string(1'000'000, 'W') + R"("})");
    const Node* name = expect("class:TopInfo > text:WWW");
    EXPECT_TRUE(name->getShownText().ends_with("…"));
    // World boxes are compared because positions are relative to a node's own parent, which the
    // name and the coin need not share.
    EXPECT_LT(name->getWorldBox().right(), expect("class:TopInfo > image:home/coin")->getWorldBox().left());
    shot("long-name");
}

TEST_F(HomeTest, ALongTickerLiesFlatAndTheHomeScreenStillTakesTaps)
{
    // Each label once hung on the one before, so that the first tap walked a chain this deep and ran out of stack.
    constexpr int kBroadcastCount = 100'000;
    std::string list;
    for (int id = 1; id <= kBroadcastCount; ++id)
        list += format(R"(,{"id": "%d", "content": "第%d条消息", "show_times": "1"})", id, id);
    // Each entry was written with a leading comma, so the first character can be overwritten to
    // open the array.
    list[0] = '[';
    answerWith(kBroadcasts, list + "]");
    signInVeteran();
    settle();

    // The labels of the run that scrolls, beneath the strip's front.
    const auto scrolling = [&] {
        // The strip has several children. The one with the most children of its own is taken as
        // the run, which holds with this many labels in it.
        const std::vector<Node*> parts = find<TopMessage>()->getChildrenOf<Node>();
        return std::ranges::max(parts, {}, [](const Node* part) { return part->getChildren().size(); })
            ->getChildrenOf<Label>();
    };
    const auto labels = scrolling();
    ASSERT_EQ(labels.size(), std::size_t{kBroadcastCount});
    EXPECT_EQ(labels[0]->getShownText(), "第1条消息");
    EXPECT_TRUE(std::ranges::all_of(labels, [](const Label* label) { return label->getChildren().empty(); }));
    // Labels that are siblings share one coordinate space, so each must be placed by the width of
    // those before it: the second starts 200 after the right edge of the first, at the same
    // height.
    EXPECT_FLOAT_EQ(labels[1]->getBoundingBox().left(), labels[0]->getBoundingBox().right() + 200);
    EXPECT_FLOAT_EQ(labels[1]->getWorldBox().centre().y, labels[0]->getWorldBox().centre().y);

    wait(9);
    shot("long ticker");
    tap("image=home/tab_team.png");
    expect("class:FormationLayer");
    tap("image=home/tab_home.png");
    tap({320, 1050});
    expect("class:PowerTipLayer");
    tap("image=home/btn_set.png");
    expectNo("class:PowerTipLayer");
    expect("class:HomeLayer");
    EXPECT_EQ(scrolling().size(), std::size_t{kBroadcastCount});
}

TEST_F(HomeTest, TheHeaderFollowsTheProfileAndOpensTheStaminaTip)
{
    signInVeteran();
    // The silver is cut to whole units of ten thousand, so 123456 reads as 12万, while stamina
    // above its maximum is shown as it is, 130/120.
    updateProfile(R"({"silver_coin": "123456", "current_power": "130", "vip_level": "5", "skip_fight": "3"})");
    expect("class:TopInfo > text=12万");
    expect("class:TopInfo > text=130/120");
    wait(6);
    shot("home");

    tap({320, 1005});
    expectNo("class:PowerTipLayer");
    tap({320, 1050});
    expect("text=剩余可跳过战报次数: 3");
    // The tip is already open when the field changes, so it has to read the restore time again
    // while it is on screen.
    store().selfInfo->next_restore_time = static_cast<int>(clock::seconds()) + 100;
    waitFor("text=02:08");
    shot("tip");
    // The tap that closes the tip is used up by it: the settings button beneath does not react.
    tap("image=home/btn_set.png");
    expectNo("class:PowerTipLayer");
    expectNo("class:SettingLayer");
}

TEST_F(HomeTest, TheHeaderShowsTheStaminaRestoredWhileTheGameWasInTheBackground)
{
    signInFresh();
    // Spent by a fight just now, as far as the game has been told.
    server().editPlayer([](practice::Player& player) {
        player.stamina = 100;
        player.staminaTime = clock::seconds();
    });
    RefreshPowerHandle::getInstance()->refresh();
    settle();
    expect("class:TopInfo > text=100/120");

    spendInTheBackground(3 * 60 * 60);
    settle();
    // The server restores stamina by the clock, whenever the role next asks for anything.
    server().editPlayer([](practice::Player&) {});
    // The expected value is read from the server, not written out as a number, so the store and
    // the header must both agree with the server's own reckoning.
    const int stamina = server().player().stamina;
    EXPECT_EQ(store().selfInfo->current_power, stamina);
    expect(format("class:TopInfo > text=%d/120", stamina));
}

TEST_F(HomeTest, SettingsActAtOnceAndAreKept)
{
    signInVeteran();
    tap("image=home/btn_set.png");
    tap("image=setting/yy02.png");
    EXPECT_EQ(audio::state().music, "");
    tap("image=setting/on.png");
    // The default passed here is true, so a false can only come from the value that was stored.
    EXPECT_FALSE(settings().getBool(setting::kShowSkillMovies, true));
    shot("settings");
    // Switching the effects off must take hold before the button's own click would sound, hence
    // the unchanged count.
    const std::size_t clicks = audio::state().effects.size();
    tap("image=setting/yx02.png");
    EXPECT_EQ(audio::state().effects.size(), clicks);

    tap("image=setting/sz.png");
    expect("class:SettingLayer");
    tap({320, 1000});
    expectNo("class:SettingLayer");

    tap("image=home/btn_set.png");
    expect("image=setting/off.png");
    tap("image=setting/yy02.png");
    EXPECT_EQ(audio::state().music, "sound/main.mp3");
}

TEST_F(HomeTest, AGiftCodeWorksOnceInEitherCase)
{
    signInVeteran();
    const int diamonds = store().selfInfo->stone;
    tap("image=home/btn_set.png");
    tap("image=setting/dui01.png");
    // With an empty field, the button sends no request at all.
    EXPECT_EQ(sent("/act/giftCard"), 0u);

    typeInto("class:EditBox", "briVanta");
    tap("image=setting/dui01.png");
    EXPECT_EQ(store().selfInfo->stone, diamonds + 200);
    // The reward layer is taken away first so that the same button can be tapped again. The second
    // use is refused.
    expect("class:GetCardLayer")->removeFromParent();
    tap("image=setting/dui01.png");
    expect("text=这个礼包码已经用过了");
}

TEST_F(HomeTest, TheAppStoreBuildHasNoGiftCodes)
{
    BuildSettings::get().channel = "appstore";
    signInVeteran();
    tap("image=home/btn_set.png");
    wait(0.5f);
    shot("settings");
    expectNo("class:EditBox");
    expect("image=setting/bg03.png > image=setting/zx01.png");
}

class ShortWindowTest : public HomeTest {
protected:
    // Set in the constructor, which runs before the test's SetUp and body.
    ShortWindowTest() { options.size = Size{640, 956}; }
};

TEST_F(ShortWindowTest, HomeKeepsOneRowOfSmallButtons)
{
    signInVeteran();
    shot("home");
    expectNo("image=home/btn_battle.png");
    const Node* tactics = expect("image=home/btn_strategy.png");
    EXPECT_EQ(tactics->getPosition(), Vec2(560, 274));
    EXPECT_EQ(tactics->getScale(), 0.6f);
}

} // namespace
