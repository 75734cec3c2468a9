/*
 * Opens small screens by class name through openSuperseded and checks their texts, pictures and
 * reactions to taps. A JSON fixture, where one is given, supplies the screen's fields; several
 * screens are also opened without one, to pin what they show when the fields are absent. Searches
 * cover the whole stage, so whatever an earlier screen left there would count towards a later one.
 * The last test reaches the same kind of screens through the script command "open" and compares
 * its answers line by line.
 */
#include "Classes/data/DataCenter.h"
#include "Classes/data/Replay.h"
#include "Classes/legacy/CourtPanel.h"
#include "tests/support/GameTest.h"
#include "tests/support/Superseded.h"

#include <fstream>
#include <sstream>

using namespace engine;
using drive::openSuperseded;

namespace {

using SmallScreensTest = GameTest;

TEST_F(SmallScreensTest, AccountPopupsTakeTextSendNothingAndClose)
{
    const struct {
        const char* name;
        const char* fixture;
        const char* action;
        const char* text;
    } kCases[]{
        {"LoginPopup", "{}", "image=account/dl01.png", "text=用户名:"},
        {"RegisterPopup", R"({"mode": 1})", "image=account/zcbl01.png", "text=注册账号登录后，新建角色可获得"},
        {"RegisterPopup", R"({"mode": 2})", "image=account/zcbbd01.png", "text=guest_2025"},
    };
    DataCenter::getInstance()->account = "guest_2025";

    for (int number = 1; const auto& [name, fixture, action, text] : kCases) {
        Node* popup = openSuperseded(name, fixture);
        expect(text);
        typeInto("text=密  码:", "secret");
        expectNo("text:secret");
        shot(std::to_string(number++));

        // Emptied right before the tap, so that only a request caused by this action could fail
        // the check below.
        logLines().clear();
        tap(action);
        // The action must leave the popup open; only the close picture tapped next removes it.
        expect(popup);
        EXPECT_FALSE(logged("request url"));
        tap("image=signin/gb01.png");
        expectNo(std::string("class:") + name);
    }
}

TEST_F(SmallScreensTest, TheBindRowStaysCentredAndAnUnknownModeHasNoTexts)
{
    DataCenter::getInstance()->account = "a_rather_long_account";
    openSuperseded("RegisterPopup", R"({"mode": 2})");
    // Centred means equal margins: the gap left of the first text equals the gap right of the last
    // one, whatever the width of the account name between them.
    const float left = expect("text:当前账号")->getWorldBox().left();
    EXPECT_NEAR(left, windowSize().width - expect("text:为临时账号")->getWorldBox().right(), 0.01f);
    tap({320, 20});
    expectNo("class:RegisterPopup");

    // Without a fixture there is no mode, so exactly the two field labels remain and no text that
    // depends on the mode.
    EXPECT_EQ(texts(openSuperseded("RegisterPopup")), (std::vector<std::string>{"用户名:", "密  码:"}));
}

TEST_F(SmallScreensTest, TheStageRowShowsItsRecordAndClosesUpItsDrops)
{
    // The drop list "ml,none,,xw" holds a name without a picture and an empty entry. The position
    // expected of xw fixes where the last drop lands after those two.
    allowMissing("icon/tiny/none.png");
    Node* row = openSuperseded("EliteWidget", R"({"elite_name": "街头霸主", "elite_pic": "7", "power_use": "12",
        "times_limit": "3", "gain_silver_coin": "1500", "gain_exp": "120", "show_drop": "ml,none,,xw", "is_win": "1",
        "star": "2"})");
    shot("row");
    EXPECT_EQ(texts(row), (std::vector<std::string>{"街头霸主", "今天剩余", "3", "次", "奖励:", "120", "1500",
                                                    "消耗:", "12", "掉落:"}));
    EXPECT_EQ(count("image=instance/star2.png"), 2);
    EXPECT_EQ(expect("image=icon/tiny/xw.png")->getPosition(), Vec2(504, 34));
    expect("image=instance/done.png");
    // The first row must go, or its stars and its done mark would be found by the checks on the
    // empty row.
    row->removeFromParent();

    // An absent elite_pic leaves the file name empty, hence this odd path; testIcon.png is shown
    // instead.
    allowMissing("draw/cardIcon/.png");
    openSuperseded("EliteWidget");
    expect("image=home/testIcon.png");
    expectNo("image=instance/star2.png");
    expectNo("image=instance/done.png");
}

TEST_F(SmallScreensTest, AWildRatingShowsTenStarsOnTheStageRowAndTheCourtPanel)
{
    openSuperseded("EliteWidget", R"({"elite_pic": "7", "star": "1000"})");
    EXPECT_EQ(count("image=instance/star2.png"), 10);

    Member member;
    member.star = 1000;
    CourtPanel* panel = CourtPanel::create(true, 1, 70);
    panel->showPlayer(member);
    EXPECT_EQ(std::ranges::count(panel->getChildrenOf<Sprite>(), "detail/x.png", &Sprite::getShownPicture), 10);
}

TEST_F(SmallScreensTest, PrototypeIconsDrawEveryFrameAndStarCount)
{
    for (const char* name : {"ShirtIcon", "ShortsIcon", "ShoesIcon"}) {
        std::set<std::string> frames;
        std::set<int> starCounts;
        // If four values are equally likely, a given one stays out of 30 draws with a chance of
        // 0.75^30, about 0.02%, so the sets below fill up reliably.
        for (int i = 0; i < 30; ++i) {
            Node* icon = openSuperseded(name);
            frames.insert(icon->getShownPicture());
            starCounts.insert(count("image=package/star.png"));
            expect("text=LV:15");
            expectNo("image=package/check.png");
            if (i == 0)
                shot(name);
            // The star count covers the whole stage, so a leftover icon would add its stars to the
            // next one's.
            icon->removeFromParent();
        }
        EXPECT_EQ(frames.size(), 4u) << name;
        EXPECT_EQ(starCounts, (std::set{0, 1, 2, 3})) << name;
    }
}

TEST_F(SmallScreensTest, PlaceholdersShowNothingAndOnlyTheFullScreensBlockTouches)
{
    int touches = 0;
    // This layer lies beneath the screens and counts the touches that they let through.
    open(Layer::create())->listenToTouches({.ended = [&] { ++touches; }});
    int helpEvents = 0;
    host().onCall = [&](const std::string& call) { helpEvents += call.starts_with("umengEvent(enterHelp"); };

    for (const auto& [name, blocks] :
         {std::pair{"LoadingLayer", false}, {"DrawLayer", false}, {"HelpLayer", true}, {"FeedbackLayer", true}}) {
        touches = 0;
        Node* screen = openSuperseded(name);
        EXPECT_TRUE(screen->getChildren().empty()) << name;
        tap({320, 568});
        EXPECT_EQ(touches, blocks ? 0 : 1) << name;
        screen->removeFromParent();
    }
    // Across all four screens the help event is sent once.
    EXPECT_EQ(helpEvents, 1);
    // The callback refers to the local helpEvents, so it must not outlive this test.
    host().onCall = {};
}

TEST_F(SmallScreensTest, TheOpenCommandReadsItsFixtureAndExplainsItsFailures)
{
    // The spaces in the name show that the command takes the rest of the line as its file.
    const std::string file = testing::TempDir() + "brivanta open fixture.json";
    std::ofstream(file) << R"({"mode": 1})";
    // Six commands give six answers: three succeed, then follow an unknown class, an unreadable
    // file and a missing argument.
    std::istringstream lines("open RegisterPopup " + file +
                             "\nexpect text=500\nopen HelpLayer\nopen Nothing\nopen HelpLayer none.json\nopen");
    std::ostringstream answers;

    drive::Script script(driver());
    drive::addOpenCommand(script, driver());
    script.run(lines, answers);
    std::filesystem::remove(file);
    EXPECT_EQ(
        answers.str(),
        "ok\nok\nok\nerror unknown screen Nothing\nerror cannot read none.json\nerror expected CLASS [FILE.json]\n");
}

} // namespace
