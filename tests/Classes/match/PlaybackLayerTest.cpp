// What the live playback and the card fight share, played on both.
#include "Classes/core/CommonUtil.h"
#include "Classes/legacy/ReplayLayer4.h"
#include "Classes/match/ReplayLayer5.h"
#include "tests/Classes/match/MatchTest.h"

using namespace engine;

namespace {

constexpr char kFreeSkip[] = "/act/skipFight";
constexpr char kBoughtSkip[] = "/act/buyOneSkip";
// Both requests get this answer. The profile starts with 2 skips, or 0 in the purchase tests, so a
// 1 read afterwards proves that the answer was stored.
constexpr char kSkipped[] = R"({"code":0,"data":{"user_info":{"skip_fight":"1"}}})";
constexpr char kSkip[] = "image:fight_skip";
constexpr char kConfirm[] = "image:talk/qd";
constexpr char kCancel[] = "image:talk/sl";

enum class Version { Live, CardFight };

// Both versions come back as their common base class, which lets one test body serve them both.
PlaybackLayer* makePlayback(Version version, const drive::MatchRecord& match)
{
    if (version == Version::Live)
        return ReplayLayer5::create(match.load());
    return ReplayLayer4::create(match.load());
}

std::string nameOf(Version version)
{
    return version == Version::Live ? "Live" : "CardFight";
}

class PlaybackLayerTest : public MatchTest, public testing::WithParamInterface<Version> {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        server().replace(kFreeSkip, kSkipped);
        server().replace(kBoughtSkip, kSkipped);
    }

    // Returns once the speed button is on the stage, so a test can tap the controls at once.
    void play(const Match& match = {.rounds = {{}, {}, {}}})
    {
        open(makePlayback(GetParam(), match));
        waitFor("image:fight_speed");
    }
};

TEST_P(PlaybackLayerTest, DoubleSpeedOpensAtLevel25AndIsStored)
{
    profile().role_level = 24;
    play();
    tap("image:fight_speed_x1");
    expect("text:2倍速25级后开放");
    // The fallback of 1 also covers the case that nothing was stored; a 2 here would mean that the
    // refused tap took effect.
    EXPECT_EQ(settings().getInt(setting::kReplaySpeed, 1), 1);

    // Raised while the match is running: the level is read at the tap, not when the playback
    // opens.
    profile().role_level = 25;
    tap("image:fight_speed_x1");
    EXPECT_EQ(settings().getInt(setting::kReplaySpeed), 2);
    tap("image:fight_speed_x2");
    EXPECT_EQ(settings().getInt(setting::kReplaySpeed), 1);
}

TEST_P(PlaybackLayerTest, AStoredSpeedOtherThan2ReadsAs1)
{
    for (const int stored : {0, -1, 3}) {
        storeSpeed(stored);
        play({});
        expect("image:fight_speed_x1");
        waitFor<ResultLayer>(kLongestMatch)->removeFromParent();
    }
}

TEST_P(PlaybackLayerTest, OffersNoSkipUpToTask20AndKeepsTouchesAndKeysToItself)
{
    // One counter for touches and keys alike: neither may reach the layer below the playback.
    int heardBeneath = 0;
    auto* beneath = open(Layer::create());
    beneath->listenToTouches({.ended = [&] { ++heardBeneath; }});
    beneath->listenToKeys([&] { ++heardBeneath; });
    // Task 20 is the last without a skip button; the fixture's usual 21 is the first that shows
    // it.
    profile().plan_task_id = 20;
    play();

    expectNo(kSkip);
    tap({600, 160});
    back();
    EXPECT_EQ(heardBeneath, 0);
    EXPECT_TRUE(find<PlaybackLayer>());
}

TEST_P(PlaybackLayerTest, ASkipOpensTheResultAndBringsTheMusicBack)
{
    CommonUtil::playBackgroundMusic("sound/main.mp3", true);
    play();
    EXPECT_EQ(audio::state().music, "sound/battle.mp3");

    tap(kSkip);
    EXPECT_EQ(expect("class:ResultLayer")->getOrder(), 12);
    EXPECT_FALSE(find<PlaybackLayer>());
    EXPECT_EQ(profile().skip_fight, 1);
    EXPECT_EQ(audio::state().music, "sound/main.mp3");
}

TEST_P(PlaybackLayerTest, TheMusicComesBackWhenTheLastOfTwoPlaybacksEnds)
{
    CommonUtil::playBackgroundMusic("sound/main.mp3", true);
    Node* first = open(makePlayback(GetParam(), {}));
    Node* second = open(makePlayback(GetParam(), {}));
    first->removeFromParent();
    // The second playback still needs the battle music. Were each one to restore the old music on
    // its own removal, it would change here already.
    EXPECT_EQ(audio::state().music, "sound/battle.mp3");
    second->removeFromParent();
    EXPECT_EQ(audio::state().music, "sound/main.mp3");
}

TEST_P(PlaybackLayerTest, ALateSkipAnswerIsStoredButOpensNoSecondResult)
{
    // The answer stays out until the match has ended by itself. Meanwhile a second tap must send
    // no second request.
    server().hold(kFreeSkip);
    play();
    tap(kSkip);
    tap(kSkip);
    waitFor<ResultLayer>(kLongestMatch);

    server().release(kFreeSkip);
    settle();
    EXPECT_EQ(server().requests(kFreeSkip).size(), 1u);
    // The used skip still has to reach the profile, although the playback that asked for it is
    // gone.
    EXPECT_EQ(profile().skip_fight, 1);
    EXPECT_EQ(count("class:ResultLayer"), 1);
}

TEST_P(PlaybackLayerTest, ASkipIsBoughtOnceHoweverOftenThePlayerTaps)
{
    profile().skip_fight = 0;
    server().hold(kBoughtSkip);
    play();
    tap(kSkip);
    // Cancelling sends nothing and keeps the offer available, so the next tap opens it again.
    tap(kCancel);
    tap(kSkip);
    expect("text:是否使用3钻石跳过");
    tap(kConfirm);
    // With the purchase under way a further tap must not open the dialog, or the player could pay
    // twice.
    tap(kSkip);
    expectNo("class:DialogLayer");

    server().release(kBoughtSkip);
    settle();
    expect("class:ResultLayer");
    EXPECT_EQ(server().requests(kBoughtSkip).size(), 1u);
}

TEST_P(PlaybackLayerTest, TheOfferOfASkipClosesWithTheMatch)
{
    profile().skip_fight = 0;
    play();
    tap(kSkip);
    expect("class:DialogLayer");
    // The dialog is left unanswered while the match plays on; it must not stay behind over the
    // result.
    waitFor<ResultLayer>(kLongestMatch);
    expectNo("class:DialogLayer");
}

TEST_P(PlaybackLayerTest, AFailedSkipLeavesTheMatchRunningAndIsNotRetried)
{
    server().refuse(kFreeSkip, 1);
    play();
    tap(kSkip);
    // The refusal has already arrived, so the request count of 1 shows that the button stays dead
    // after a failure and not just while an answer is pending.
    tap(kSkip);
    EXPECT_EQ(server().requests(kFreeSkip).size(), 1u);
    expectNo("class:ResultLayer");
    waitFor<ResultLayer>(kLongestMatch);
}

TEST_P(PlaybackLayerTest, ConfirmingTheSessionNoticeEndsTheApplication)
{
    server().refuse(kFreeSkip, 9);
    play();
    tap(kSkip);
    EXPECT_FALSE(director().hasEnded());
    driver().tap(kConfirm);
    EXPECT_TRUE(director().hasEnded());
}

TEST_P(PlaybackLayerTest, ReachesTheResultWithoutAnyOfItsOwnPictures)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path thinned = fs::path(testing::TempDir()) / format("brivanta-no-match-art-%d", getpid());
    const fs::path whole = files::find("tips.txt")->parent_path();
    fs::create_directories(thinned);
    // Only these folders are copied, so pictures stored anywhere else are missing during the
    // match. The root is switched before the playback opens, so it never sees the full set.
    for (const char* kept : {"act_holiday", "detail", "fonts", "home", "icon", "package"})
        fs::copy(whole / kept, thinned / kept, fs::copy_options::recursive);
    files::setRoot(thinned);
    allowMissing("*");

    storeSpeed(2);
    open(makePlayback(GetParam(), Match::fullMatch()));
    waitFor<ResultLayer>(kLongestMatch);
    expect("class:ResultLayer > text=1578");
    fs::remove_all(thinned);
}

TEST_P(PlaybackLayerTest, FiftyMatchesInARowLeaveNothingBehind)
{
    Match match{.rounds = {{1, 1, 1, 9, 2, 30, 20}}};
    match.team1[0].cardId = 40007;
    match.team2[0].cardId = 40101;
    storeSpeed(2);
    // Every other match is skipped, each at a later moment than the last.
    const auto playOne = [&](int number) {
        // The stored answer sets skip_fight back to 1 after each skip, so the free skips last for
        // all the odd-numbered matches.
        play(match);
        if (number % 2 == 1) {
            // The delay grows from 0.15 s for match 1 to 7.35 s for match 49, so the skips hit the
            // playback in many different steps.
            wait(0.15f * static_cast<float>(number));
            tap(kSkip);
        }
        waitFor<ResultLayer>(kLongestMatch);
        // The first tap takes the banner away and the second closes the result.
        tap({320, 60});
        tap({320, 60});
        wait(0.1f);
        logLines().clear();
    };

    // The first two fill the caches with the pictures that all matches share.
    playOne(0);
    playOne(1);
    // The baseline is taken after one match played out and one skipped, so both ways of ending
    // have loaded what they keep.
    const int objects = Object::liveCount();
    const int pictures = textures::liveCount();
    for (int number = 0; number < 50; ++number)
        playOne(number);
    EXPECT_TRUE(runningScene()->getChildren().empty());
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_EQ(textures::liveCount(), pictures);
}

INSTANTIATE_TEST_SUITE_P(, PlaybackLayerTest, testing::Values(Version::Live, Version::CardFight),
                         [](const auto& test) { return nameOf(test.param); });

class OddReplayTest : public MatchTest, public testing::WithParamInterface<drive::OddReplay> {};

TEST_P(OddReplayTest, EndsInOneResultWithTheRecordsScores)
{
    const Match& match = GetParam().record;
    allowMissing(drive::kOddPictures);
    allowMissing("replay/qtvres/unv/particle_?[09].plist");

    for (const Version version : {Version::Live, Version::CardFight}) {
        SCOPED_TRACE(nameOf(version));
        // The live version runs at single speed and the card fight at double, which covers both
        // speeds without doubling the runs.
        storeSpeed(version == Version::Live ? 1 : 2);
        // The playback removes itself at the end. This reference keeps the object alive, so
        // isRunning can still be asked then.
        const Ref<PlaybackLayer> screen = open(makePlayback(version, match));
        waitUntil([&] { return !screen->isRunning(); }, kLongestMatch);
        // Gives a wrongly opened second result time to appear before the count.
        wait(3);
        EXPECT_EQ(count("class:ResultLayer"), 1);
        expect(format("class:ResultLayer > text=%d", match.score1));
        expect(format("class:ResultLayer > text=%d", match.score2));
        removeResult();
    }
}

INSTANTIATE_TEST_SUITE_P(, OddReplayTest, testing::ValuesIn(drive::oddReplays()),
                         [](const auto& test) { return test.param.name; });

} // namespace
