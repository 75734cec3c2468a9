/*
 * Plays matches on the live playback and checks its timing, its choice of steps, its totals and
 * what it leaves in memory. A match record is turned into a server answer and opened through
 * playback::loadAndOpen, after which the fixture keeps the layer found on the stage. Progress is
 * followed through the log: secondsUntil and stepsAmong wait for step names, so steps have to be
 * awaited in the order in which they begin. The speed setting is stored before a match is opened.
 * One test needs no stage and examines only the copies that a stunt style yields.
 */
#include "Classes/match/ReplayLayer5.h"
#include "Classes/match/Playback.h"
#include "Classes/match/Stunts.h"
#include "tests/Classes/match/MatchTest.h"

using namespace engine;

namespace {

class ReplayLayer5Test : public MatchTest {
protected:
    void play(const Match& match)
    {
        playback::loadAndOpen(Json::parse(R"({"data":{"battle":)" + match.json() + "}}"));
        screen = find<ReplayLayer5>();
    }

    /// A match of one player a side, whose rounds go to these teams.
    static Match wonBy(std::string_view teams)
    {
        // The default rounds are dropped first. "112" then gives three rounds, won by teams 1, 1
        // and 2, and an empty string gives a match without rounds.
        Match match{.rounds = {}};
        for (const char team : teams)
            match.rounds.push_back({.win = team - '0'});
        return match;
    }

    BaseIcon* icon(int tag) { return screen->getChildByTag<BaseIcon>(tag); }
    std::string totals()
    {
        // Relies on the order of the layer's direct labels: the first is the total of team 1, the
        // second that of team 2. A label added before them would break the tests that read totals.
        const auto labels = screen->getChildrenOf<Label>();
        return labels[0]->getText() + ":" + labels[1]->getText();
    }

    void TearDown() override
    {
        // Lets go of the layer before the base class takes its stage down.
        screen = nullptr;
        MatchTest::TearDown();
    }

    // Owned, not just pointed to, because totals and texts are read after the layer has left the
    // stage for the result.
    Ref<ReplayLayer5> screen;
};

TEST_F(ReplayLayer5Test, AnAnswerWithoutABattleOpensNothing)
{
    playback::loadAndOpen(Json::parse(R"({"data":{"battle":null}})"));
    EXPECT_TRUE(runningScene()->getChildren().empty());
}

TEST_F(ReplayLayer5Test, TheSpeedDividesAllButTheFixedTimes)
{
    for (const int speed : {1, 2}) {
        SCOPED_TRACE(speed);
        const auto paced = [=](float seconds) { return seconds / static_cast<float>(speed); };
        storeSpeed(speed);
        play({.rounds = {{.skill1 = 30}}});
        // Each time runs from the step before. The two plain values ignore the speed, and
        // iconAttackResult mixes both kinds: 0.2 + 0.8 = 1.0 s at speed 1, but 0.1 + 0.8 = 0.9 s
        // at speed 2.
        const std::pair<const char*, float> chain[]{
            {"teamInDone", paced(1.5f)},
            {"showStart", 0.5f},
            {"showStartDone", paced(0.9f)},
            {"loadRound", 0.5f},
            {"iconAttack", paced(0.5f)},
            {"showNumber", paced(0.2f)},
            {"showDownSkill", paced(1.1f)},
            {"showMove", paced(14.0f / 24)},
            {"showMovie", paced(2.05f)},
            {"showSkillNumber", paced(1.2f)},
            {"iconAttackResult", paced(0.2f) + 0.8f},
            {"addWinBall", paced(0.4f)},
            {"additionChange", paced(1.2f)},
        };
        for (const auto& [step, seconds] : chain)
            EXPECT_NEAR(secondsUntil(step), seconds, kSlack) << step;
        waitFor<ResultLayer>()->removeFromParent();
    }
}

TEST_F(ReplayLayer5Test, TheScorePairChoosesTheOutcome)
{
    const std::string close = "iconAttackPart2_1", clear = "iconAttackPart2_2", crushing = "iconAttackPart2_3",
                      walkover = "iconAttackPart2_4";
    // 7:6 is close and 6:5 clear although both differ by one, so the pair decides and not the
    // margin. 0:0 counts as crushing, and the last round, whose second number is 0, is a walkover.
    play({.rounds = {{1, 1, 1, 7, 6}, {1, 1, 1, 6, 5}, {1, 1, 2, 5, 8}, {1, 1, 1, 3, 0}, {1, 1, 1, 0, 0}, {1, 0}}});
    EXPECT_EQ(stepsAmong({close, clear, crushing, walkover}),
              (Texts{close, clear, crushing, crushing, crushing, walkover}));
}

TEST_F(ReplayLayer5Test, TheBenchesReplaceTheStartersWhoFadeFacesAndAll)
{
    // The second duel calls for player 7 on both sides, who starts on the bench. The icons of team
    // 2 carry tags 20 higher, so 27 is its player 7.
    play({.team1 = Match::team(7), .team2 = Match::team(7), .rounds = {{2, 2}, {7, 7}}});
    secondsUntil("switchMembers");
    EXPECT_EQ(icon(7)->getPosition(), Vec2(202, 64));
    secondsUntil("showDarkLayer");

    // Alpha is checked on every shown part of the icon, since a part that did not fade along would
    // remain visible on the court.
    for (const int tag : {1, 21})
        for (const Node* part : drive::shownNodes(icon(tag)))
            EXPECT_EQ(part->getDisplayedColor().a, 0) << part->getShownPicture();
    EXPECT_NEAR((icon(7)->getPosition() - Vec2{202, 408.48}).length(), 0, 0.01);
    EXPECT_NEAR((icon(27)->getPosition() - Vec2{202, 682.08}).length(), 0, 0.01);
    EXPECT_FLOAT_EQ(icon(27)->getScale(), 0.9f);
    // Until the result one more duel begins and no further switch, so the replacement happens
    // once.
    EXPECT_EQ(stepsAmong({"iconAttack", "switchMembers"}), Texts{"iconAttack"});
}

TEST_F(ReplayLayer5Test, EachSurplusBallAddsATenthToTheWinnersTotal)
{
    struct Case {
        const char* winners;
        const char* rate;
        const char* totals;
    };
    storeSpeed(2);
    // A round brings 100 to each side. "112112" gives 600:600 with 4 balls against 2; the surplus
    // of 2 adds 20% to team 1, hence 720. Twelve wins in a row add 120%, so 1200 becomes 2640. A
    // null rate means that no text with a rate is on the layer.
    for (const Case& tally :
         {Case{"112112", "加成20%", "720:600"}, Case{"221221", "加成20%", "600:720"}, Case{"1221", "无加成", "400:400"},
          Case{"111", nullptr, "390:300"}, Case{"222222222222", nullptr, "1200:2640"}, Case{"", "无加成", "0:0"}}) {
        SCOPED_TRACE(tally.winners);
        play(wonBy(tally.winners));
        waitFor<ResultLayer>(kLongestMatch)->removeFromParent();

        EXPECT_EQ(totals(), tally.totals);
        const Texts shown = texts(screen);
        const auto rate = std::ranges::find_if(shown, [](auto& text) { return text.find("加成") != text.npos; });
        EXPECT_STREQ(rate == shown.end() ? nullptr : rate->c_str(), tally.rate);
    }
}

TEST_F(ReplayLayer5Test, AMatchOfEndlessRoundsEndsAfterAsManyDuelsAsThereArePlacesForBalls)
{
    storeSpeed(2);
    play(wonBy(std::string(100'000, '1')));
    // The playback stops after 20 duels, however many rounds the record holds.
    EXPECT_EQ(stepsAmong({"iconAttack"}).size(), 20u);
}

TEST_F(ReplayLayer5Test, SkillValuesCountTooAndTheBarFollowsTheShare)
{
    play({.rounds = {{.skill1 = 400, .skill2 = 200}}});
    secondsUntil("addWinBall");
    EXPECT_EQ(totals(), "500:300");
    // The share of team 1 is 500 of 800, or 62.5%, cut to the whole number 62.
    EXPECT_EQ(find<Slider>()->getPercent(), 62);
}

TEST_F(ReplayLayer5Test, AMovieNeedsTheSettingLevel25AndAPurpleCard)
{
    struct Case {
        bool setting;
        int level;
        int quality;
        int cardId;
        const char* firstFrame;
    };
    storeSpeed(2);
    // The first three cases show a movie, and the card decides which pictures it uses. The other
    // three each miss one condition: the setting, the level or the quality.
    for (const Case& movie :
         {Case{true, 25, 3, 40045, "cbx"}, Case{true, 25, 4, 40104, "nr1"}, Case{true, 25, 4, 40047, "common"},
          Case{false, 25, 4, 40045, nullptr}, Case{true, 24, 4, 40045, nullptr}, Case{true, 25, 2, 40045, nullptr}}) {
        settings().setBool(setting::kShowSkillMovies, movie.setting);
        profile().role_level = movie.level;
        play({.team1 = {{.quality = movie.quality, .cardId = movie.cardId}}, .rounds = {{.skill1 = 5}}});
        secondsUntil("showMovie");
        // Without a movie showSkillNumber has begun by the time showMovie is seen; with one it has
        // to wait for the movie.
        EXPECT_EQ(logged("showSkillNumber"), !movie.firstFrame);
        wait(0.05f);
        if (movie.firstFrame)
            expect(format("image:/%s", movie.firstFrame));
        // The match is abandoned midway, so the layer is removed by hand before the next case
        // opens its own.
        screen->removeFromParent();
    }
}

TEST_F(ReplayLayer5Test, LeavingDropsTheMoviesFromTheCaches)
{
    const auto texturesAfter = [this](int cardId) {
        play({.team1 = {{.quality = 4, .cardId = cardId}}, .rounds = {{.skill1 = 5}}});
        waitFor<ResultLayer>(kLongestMatch)->removeFromParent();
        // As long as this reference lives, so does the layer with the pictures it holds, and the
        // count would be too high.
        screen = nullptr;
        wait(0.1f);
        return textures::liveCount();
    };
    storeSpeed(2);
    // Card 40007 sets the baseline. Any other card must come back to the same count, so textures
    // of its own movie must have been dropped.
    const int shared = texturesAfter(40007);
    for (const int cardId : {40101, 40068, 40138, 40043, 40046, 1})
        EXPECT_EQ(texturesAfter(cardId), shared) << cardId;
}

TEST(StuntTest, EveryStyleEndsWithItsOneMainCopy)
{
    for (const int picture : {0, 11, 2, 15, 31, 32}) {
        const stunt::Style& style = stunt::styleFor(picture);
        const auto copies = style.copies({640, 1136});
        const auto end = [](const stunt::Copy& copy) { return copy.wait + copy.flight.duration(); };
        // Picks the copy that finishes last, counting its wait and its flight; that one must be
        // the main copy.
        const stunt::Copy& last = *std::ranges::max_element(copies, {}, end);
        EXPECT_TRUE(last.main) << style.name;
        EXPECT_EQ(std::ranges::count(copies, true, &stunt::Copy::main), 1) << style.name;
        EXPECT_NEAR(end(last), picture == 0 ? 2.05 : 2.1, 1e-4) << style.name;
    }
}

TEST_F(ReplayLayer5Test, AWholeMatchAddsUpToTheRecordsScoreAtBothSpeeds)
{
    const Match match = Match::fullMatch();
    for (const int speed : {1, 2}) {
        storeSpeed(speed);
        play(match);
        // The limit of 200 passes of 0.9 s ends the loop even if the match never does.
        for (int frame = 0; screen->isRunning() && frame < kLongestMatch; ++frame) {
            wait(0.9f);
            shot(format("x%d-%03d", speed, frame));
        }
        EXPECT_EQ(totals(), format("%d:%d", match.score1, match.score2));
        removeResult();
    }
}

} // namespace
