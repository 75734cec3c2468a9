/*
 * Plays made-up match records through the three superseded playbacks and compares what they show,
 * log and leave behind with the record. A test calls play() first, which opens the playback and
 * stores it in the fixture, and the other helpers then read that stored screen. Progress is
 * followed through log lines and isRunning() more than through fixed times, and playToTheEnd()
 * takes the result away so that another playback can follow. Where values are drawn during play,
 * the tests read them back from the playback's own round data.
 */
#include "Classes/core/CommonUtil.h"
#include "Classes/data/DataCenter.h"
#include "Classes/legacy/ReplayLayer.h"
#include "Classes/legacy/ReplayLayer2.h"
#include "Classes/legacy/ReplayLayer3.h"
#include "Classes/widgets/BaseIcon.h"
#include "tests/support/GameTest.h"
#include "tests/support/Replays.h"
#include "tests/support/Superseded.h"

#include <unistd.h>

using namespace engine;

namespace {

constexpr std::array kPlaybacks{"ReplayLayer", "ReplayLayer2", "ReplayLayer3"};
// A limit in seconds for waiting on one round, not an expected length. Longer waits multiply it by
// the number of rounds.
constexpr float kLongestRound = 40;

using Round = drive::MatchRecord::Round;

class EarlyPlaybackTest : public GameTest {
protected:
    /// Ten a side. The bottom team's players attack with 300 and defend with 100, the top team's with 150 and 50.
    template <class Screen = EarlyPlayback>
    Screen* play(const char* name, std::vector<Round> rounds)
    {
        drive::MatchRecord match = drive::MatchRecord::fullMatch();
        match.rounds = std::move(rounds);
        // A player's power is the sum of both values: 300 + 100 for the bottom team, 150 + 50 for
        // the top team.
        for (auto& player : match.team1)
            player.power = 400;
        for (auto& player : match.team2)
            player.power = 200;
        // Emptied before opening, so that waitForRound() cannot be satisfied by a line from the
        // playback before.
        logLines().clear();
        screen = drive::openSuperseded(name, match.json());
        return as<Screen>(screen);
    }

    // The log counts rounds from 0, so waiting for round 1 ends as the second round starts, with
    // the first one's points and places still standing. A line already logged ends the wait at
    // once.
    void waitForRound(int round)
    {
        const std::string line = format("播放第%d回合", round);
        waitUntil([&] { return logged(line); }, kLongestRound);
    }

    /// The playback stays readable afterwards.
    void playToTheEnd(int rounds)
    {
        waitUntil([this] { return !screen->isRunning(); }, kLongestRound * rounds);
        expect("class:ResultLayer")->removeFromParent();
    }

    /// The frames of the six tiles, team 1's first.
    std::string tileFrames() const
    {
        std::string frames;
        for (const Sprite* tile : screen->getChildrenOf<Sprite>())
            if (tile->getPosition().y == windowSize().height - 84)
                frames += tile->getShownPicture().substr(0, 2) + ' ';
        // Tiles are told from other sprites by their height, 84 below the window's top edge. Each
        // adds the first two characters of its picture's name and a space, as in "03 ".
        return frames;
    }

    std::vector<int> bars() const
    {
        std::vector<int> percents;
        for (const Slider* bar : screen->getChildrenOf<Slider>())
            percents.push_back(bar->getPercent());
        return percents;
    }

    // Holds a reference, so the nodes can still be read after the playback has left the scene.
    Ref<Node> screen;
};

TEST_F(EarlyPlaybackTest, EachTakesNoInputAndHandsTheMusicBack)
{
    int heard = 0;
    Layer* beneath = open(Layer::create());
    beneath->listenToTouches({.ended = [&] { ++heard; }});
    beneath->listenToKeys([&] { ++heard; });
    // Started before the playbacks, so that there is music to hand back after each of them.
    CommonUtil::playBackgroundMusic("sound/main.mp3", true);

    for (const char* name : kPlaybacks) {
        play(name, {Round{}});
        EXPECT_EQ(DataCenter::getInstance()->currentMusic, "sound/battle.mp3") << name;
        // The layer beneath counts touches and keys alike, so a count of 0 means the playback kept
        // both from it.
        driver().tap({320, 568});
        back();
        EXPECT_EQ(heard, 0) << name;
        playToTheEnd(1);
        EXPECT_EQ(DataCenter::getInstance()->currentMusic, "sound/main.mp3") << name;
    }
}

TEST_F(EarlyPlaybackTest, OnlyConfirmingADialogEndsTheApplication)
{
    EarlyPlayback* playback = play("ReplayLayer2", {Round{}});
    playback->DialogButtonClicked(DialogButtonDelegate::kCancelButton, 0);
    EXPECT_FALSE(director().hasEnded());
    playback->DialogButtonClicked(DialogButtonDelegate::kConfirmButton, 0);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(EarlyPlaybackTest, TheFirstSwapsPlayersInAndBackAndAddsUpThePoints)
{
    // Team 1 scores 2, 103 and 900, team 2 scores 0, 40 and 1. The boards read 002 and 000 after
    // the first round, then 105 and 040. The last total of 1005 does not fit three digits, so 105
    // stays, while the other side goes on to 041.
    auto* first = play<ReplayLayer>("ReplayLayer", {{8, 6, 1, 2, 0}, {3, 6, 1, 103, 40, 1}, {1, 2, 1, 900, 1}});
    const auto indexOf = [&](const char* pos) { return first->getIconPos(first->getIconByPos(pos)); };
    const auto digits = [&] {
        std::string written;
        for (const std::string& text : texts(first))
            written += text.size() == 1 ? text : "";
        return written;
    };
    EXPECT_EQ(digits(), "");
    wait(1);
    shot("clash");

    waitForRound(1);
    shot("court");
    EXPECT_EQ(digits(), "002000");
    // Slots count from 0 here, so 1-8 belongs in slot 7 and 1-3 in slot 2. The first round has
    // swapped them, and 2-6 with 2-1 likewise. At the end they are back.
    EXPECT_EQ((std::array{indexOf("1-8"), indexOf("1-3"), indexOf("2-6"), indexOf("2-1")}), (std::array{2, 7, 0, 5}));
    playToTheEnd(2);
    EXPECT_EQ((std::array{indexOf("1-8"), indexOf("1-3")}), (std::array{7, 2}));
    EXPECT_FLOAT_EQ(first->getIconByPos("1-8")->getScale(), 0.75f);
    EXPECT_EQ(digits(), "105041") << "a total of 1000 or more is not shown";
}

TEST_F(EarlyPlaybackTest, APlayerWhoReturnsFromTheBenchReplacesWhoeverHasHisLane)
{
    // The first round brings 1-8 and 2-6 in from the bench for 1-3 and 2-1. The second calls those
    // two back, so they must take the lane from whoever stands there.
    auto* court = play<CourtPlayback>("ReplayLayer2", {{8, 6}, {3, 1}});
    const auto expectOn = [&](const char* pos, int slot, Vec2 spot, float scale) {
        const BaseIcon& icon = *court->getIconByPos(pos);
        EXPECT_EQ(court->getIconPos(icon), slot) << pos;
        EXPECT_LT((icon.getPosition() - spot).length(), 0.01f) << pos;
        EXPECT_FLOAT_EQ(icon.getScale(), scale) << pos;
    };
    wait(1.4f);
    shot("start");
    waitUntil([&] { return court->getIconByPos("1-8")->getScale() > 1.9f; });
    shot("heads");

    waitForRound(1);
    shot("court");
    // In this playback slots count from 1, so a player at home has the slot of his own number. The
    // bottom team keeps full size on the bench, while the top team shrinks from 0.85 to 0.7.
    expectOn("1-8", 3, {480, 326}, 1);
    expectOn("1-3", 8, {440, 60}, 1);
    expectOn("2-6", 1, {320, 760}, 0.85f);
    expectOn("2-1", 6, {320, 850}, 0.7f);

    waitUntil([&] { return court->getIconByPos("2-1")->getScale() == 2; });
    EXPECT_EQ(court->getIconByPos("1-3")->getPosition(), Vec2(430, 426));
    EXPECT_EQ(court->getIconByPos("2-1")->getPosition(), Vec2(320, 646));
    playToTheEnd(1);
    expectOn("1-3", 3, {480, 326}, 1);
    expectOn("1-8", 8, {440, 60}, 1);
    expectOn("2-1", 1, {320, 760}, 0.85f);
    expectOn("2-6", 6, {320, 850}, 0.7f);
}

TEST_F(EarlyPlaybackTest, TheSecondWeighsTheValuesAndFlipsThePointsOntoTheBoard)
{
    play("ReplayLayer2", {{.score1 = 99, .score2 = 12}, {.score1 = 6, .score2 = 3}});
    waitFor("text=300");
    expectNo("text=150");
    wait(0.8f);
    shot("rush");
    waitFor("text=得分+99");
    wait(0.4f);
    shot("points");
    expect("text=150");
    // Each bar is our value's share of the pair, in whole percent: 300 * 100 / (300 + 50) gives
    // 85, and 100 * 100 / (100 + 150) gives 40.
    EXPECT_EQ(bars(), (std::vector{85, 40}));

    // A digit has four frames and its own is four times its value. Counting down from 9 to 5 ends
    // on 20, but counting up from 2 to 5 ends on 19, and from 0 to 1 on 03.
    playToTheEnd(2);
    // 99 to 105 and 12 to 15. Counting up ends one frame before the digit's own.
    EXPECT_EQ(tileFrames(), "03 00 20 00 03 19 ");
}

TEST_F(EarlyPlaybackTest, InTheSecondOneSkillRaisesBothSides)
{
    const Round2& round = *play("ReplayLayer2", {{.skill1 = 3}})->getRepInfo()->rounds[0];
    waitFor("image=replay/line1.png");
    wait(0.6f);
    shot("focus");
    waitFor("text:攻击+");
    wait(0.4f);
    shot("raises");
    waitFor("text=得分+7", kLongestRound);

    // The raises are drawn during play, so the expected texts and bars are worked out from the
    // round itself. If all four were 1000, the bars would be 1300 * 100 / 2350 = 55 and 1100 * 100
    // / 2250 = 48.
    const auto [attack1, defence1] = round.s_e1Values;
    const auto [attack2, defence2] = round.s_e2Values;
    for (const int raise : {attack1, defence1, attack2, defence2})
        EXPECT_TRUE(raise >= 1000 && raise <= 3999) << raise;
    for (const int value : {300 + attack1, 100 + defence1, 150 + attack2, 50 + defence2})
        expect(format("text=%d", value));
    EXPECT_EQ(bars(), (std::vector{(300 + attack1) * 100 / (350 + attack1 + defence2),
                                   (100 + defence1) * 100 / (250 + defence1 + attack2)}));
}

TEST_F(EarlyPlaybackTest, TheThirdDuelsWithTheRaisedValuesAndOutlastsAScorelessAttack)
{
    const Round2& round = *play("ReplayLayer3", {{.score1 = 0, .score2 = 3}})->getRepInfo()->rounds[0];
    const std::string first = waitFor("text: vs 防", kLongestRound)->getShownText();
    ASSERT_TRUE(round.skill1 != 0 || round.skill2 != 0) << "the seed should draw a skill";
    EXPECT_EQ(first, format("攻%d vs 防%d", 300 + round.s_e1Values[0], 50 + round.s_e2Values[1]));
    expect(format("text=%d", 300 + round.s_e1Values[0]));
    wait(0.8f);
    shot("duel");

    // The second half turns the duel round, with our defence against their attack. By then the
    // first line must be gone, and an attack without points must have written no score.
    waitFor(format("text=防%d vs 攻%d", 100 + round.s_e1Values[1], 150 + round.s_e2Values[0]));
    expectNo("text: vs 防");
    expectNo("text:得分");
    waitFor("text=得分+3");
    playToTheEnd(1);
    // The 3 was counted up to, so its tile rests on 11, one short of 4 * 3.
    EXPECT_EQ(tileFrames(), "00 00 00 00 00 11 ");
}

TEST_F(EarlyPlaybackTest, EverySkillComesUpAndLeavesNothingBehind)
{
    constexpr int kRounds = 16;

    for (const char* name : {"ReplayLayer2", "ReplayLayer3"}) {
        play(name, std::vector<Round>(kRounds, {.skill1 = 1}));
        std::set<std::string> skills;
        std::set<std::size_t> nodesBetweenRounds;
        while (screen->isRunning()) {
            waitUntil([this] { return !logLines().empty(); });
            // The lines are moved out before the loop because wait() and shot() let the playback
            // log more, which would otherwise change the list being walked.
            for (const std::string& line : std::exchange(logLines(), {})) {
                // Child counts are taken as cards are switched, once a skill has been shown. A set
                // that ends with one size means no skill left a node behind.
                if (line.starts_with("switchCards") && !skills.empty())
                    nodesBetweenRounds.insert(screen->getChildren().size());
                if (line.starts_with("playSkill") && skills.insert(line).second) {
                    wait(1);
                    shot(name + ('.' + line.substr(line.size() - 1)));
                }
            }
        }
        EXPECT_EQ(skills.size(), 7u) << name;
        EXPECT_EQ(nodesBetweenRounds.size(), 1u) << name;
        expect("class:ResultLayer")->removeFromParent();
    }
}

TEST_F(EarlyPlaybackTest, TheCourtDropsTheCardPicturesThatItShowedExceptThoseOfThePlayersTeam)
{
    signInVeteran();
    // Gives the player's whole team picture 26, which makes 11 a picture that no card of his uses.
    for (RoleCard* card : DataCenter::getInstance()->getRoleCards(true))
        card->card_ico = "26";
    // Holding both frames keeps their addresses from being used again, so a different pointer
    // later proves that the picture was loaded anew.
    const Ref<SpriteFrame> own = textures::load("draw/cards/26.png");
    const Ref<SpriteFrame> rival = textures::load("draw/cards/11.png");

    play("ReplayLayer2", {Round{}});
    playToTheEnd(1);
    EXPECT_EQ(textures::load("draw/cards/26.png"), own.get());
    EXPECT_NE(textures::load("draw/cards/11.png"), rival.get());
}

TEST_F(EarlyPlaybackTest, ATrailStopsShortOfItsEndAndFadesAway)
{
    Layer* layer = open(Layer::create());
    CourtPlayback::smearSprite(Sprite::create("detail/x.png"), layer, {0, 0}, {100, 40}, 4);
    std::vector<Vec2> spots;
    for (const Node* copy : layer->getChildren())
        spots.push_back(copy->getPosition());
    // Copy i of 4 stands at i/4 of the way, for i from 0 to 3: steps of (25, 10), with none at
    // (100, 40).
    EXPECT_EQ(spots, (std::vector<Vec2>{{0, 0}, {25, 10}, {50, 20}, {75, 30}}));
    wait(2.5f);
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(EarlyPlaybackTest, EachReachesTheResultWithoutItsPicturesAndSheets)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on side by side out of each other's folder.
    const fs::path thinned = fs::path(testing::TempDir()) / format("brivanta-thinned-%d", getpid());
    const fs::path whole = files::find("tips.txt")->parent_path();
    fs::create_directories(thinned / "draw");
    for (const char* kept : {"act_holiday", "draw/cardIcon", "fonts", "home", "icon", "package", "result"})
        fs::copy(whole / kept, thinned / kept, fs::copy_options::recursive);
    fs::remove(thinned / "result/startWord4.png");
    files::setRoot(thinned);
    allowMissing("*");

    for (const char* name : kPlaybacks) {
        play(name, {{.skill1 = 1}, {}});
        playToTheEnd(2);
    }

    // With the cards back the skills are shown, but still without their lights and effects.
    fs::copy(whole / "draw/cards", thinned / "draw/cards");
    play("ReplayLayer3", std::vector<Round>(4));
    playToTheEnd(4);
    EXPECT_TRUE(logged("playSkill"));
    fs::remove_all(thinned);
}

class OddReplayEarlyTest : public EarlyPlaybackTest, public testing::WithParamInterface<drive::OddReplay> {};

TEST_P(OddReplayEarlyTest, EachPlaybackEndsInOneResultWithTheRecordsScores)
{
    const drive::MatchRecord& match = GetParam().record;
    allowMissing(drive::kOddPictures);
    allowMissing("replay/*Bg[09].png");
    allowMissing("[0-9]*.png"); // the tiles have no frames for a score of 1000 or more

    for (const char* name : kPlaybacks) {
        SCOPED_TRACE(name);
        screen = drive::openSuperseded(name, match.json());
        // One round more than the record has, so that a record without rounds still gets time to
        // finish.
        waitUntil([this] { return !screen->isRunning(); }, kLongestRound * (match.rounds.size() + 1));
        // Leaves time for a second result to appear before they are counted.
        wait(3);
        EXPECT_EQ(count("class:ResultLayer"), 1);
        expect(format("class:ResultLayer > text=%d", match.score1));
        expect(format("class:ResultLayer > text=%d", match.score2));
        expect("class:ResultLayer")->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(, OddReplayEarlyTest, testing::ValuesIn(drive::oddReplays()),
                         [](const auto& test) { return test.param.name; });

} // namespace
