/*
 * Steps ReplayLayer4 through short match records and compares timing, places and totals with what
 * each record should give. play() opens the screen that the helpers read, and secondsUntil() then
 * moves from one logged step to the next, so steps have to be named in the order in which they
 * come.
 */
#include "Classes/legacy/ReplayLayer4.h"
#include "Classes/widgets/BaseIcon.h"
#include "tests/Classes/match/MatchTest.h"
#include "tests/support/Superseded.h"

using namespace engine;

namespace {

class ReplayLayer4Test : public MatchTest {
protected:
    void play(const Match& match) { screen = drive::openSuperseded("ReplayLayer4", match.json()); }

    std::string totals() const
    {
        const auto labels = screen->getChildrenOf<CharMapLabel>();
        return labels[0]->getText() + ":" + labels[1]->getText();
    }

    static std::vector<float> columnsOf(const Target& target)
    {
        std::vector<float> xs;
        for (const Node* node : target.findAll())
            xs.push_back(node->getPosition().x);
        return xs;
    }

    // A plain pointer: it must not be used once the screen has been removed and may be gone.
    Node* screen = nullptr;
};

TEST_F(ReplayLayer4Test, OnlyASixthPlayerOpensTheLineUpsOuterColumn)
{
    play({.team1 = {{.position = 1}, {.position = 3}, {.position = 7}},
          .team2 = {{.position = 2}, {.position = 6}, {.position = 7}}});
    secondsUntil("loadCards");

    std::vector<Vec2> places;
    for (const BaseIcon* icon : findAll<BaseIcon>())
        places.push_back(icon->getPosition());
    // Team 1 has no sixth player and fills one column at 230, in steps of 118 downwards. Team 2
    // has one, so its first player stands alone at 410 and the others go to the outer column at
    // 528.
    EXPECT_EQ(places, (std::vector<Vec2>{{230, 818}, {230, 700}, {230, 582}, {410, 818}, {528, 818}, {528, 700}}));
}

TEST_F(ReplayLayer4Test, TheSpeedDividesAllButTheFixedTimes)
{
    for (const int speed : {1, 2}) {
        SCOPED_TRACE(speed);
        // At speed 2 a step of 0.4 takes 0.2, but the skill's fade-out keeps its full 1.7, and the
        // end of a fight takes 0.3 + 0.25.
        const auto paced = [=](float seconds) { return seconds / static_cast<float>(speed); };
        storeSpeed(speed);
        play({.rounds = {{.skill2 = 30}}});
        const std::pair<const char*, float> chain[]{
            {"loadCards", 0.5f},
            {"startFightAnimation1", paced(0.4f)},
            {"startFightAnimation2", paced(0.4f)},
            {"loadRound", paced(1.7f)},
            {"addCardAnimationFinish", paced(0.2f)},
            {"fightTextAnimation2", paced(0.7f)},
            {"showFightValueAnimationFinish", paced(0.8f)},
            {"smallCosmasleBreakWithIndex", paced(0.5f)},
            {"showSkillLayer", paced(0.9f)},
            {"skillLayerFadeout", 1.2f + 0.5f},
            {"cardDeadAnimation", paced(0.7f)},
            {"cardfightEndAnimation", 0.3f + paced(0.5f)},
            {"calculateResult", paced(0.5f)},
            {"calculateResultAnimation1", paced(0.8f)},
            {"calculateResultAnimation2", paced(0.8f)},
            {"allFightDidFinish", paced(2)},
        };
        for (const auto& [step, seconds] : chain)
            EXPECT_NEAR(secondsUntil(step), seconds, kSlack) << step;
        removeResult();
    }
}

TEST_F(ReplayLayer4Test, TheDefeatFollowsTheValuesAndTheFiresTheRecord)
{
    play({.rounds = {{.win = 1}, {.win = 2, .skill1 = 1}, {.win = 1}}});
    // The mark lands on the left at 170 although the record gives this round to side 1, because it
    // goes by the values compared on screen. The fires below go by the record: two blue for rounds
    // 1 and 3, one red for round 2.
    EXPECT_EQ(waitFor("image:fail_na_6", kLongestMatch)->getParent()->getPosition().x, 170);
    secondsUntil("loadRound");
    EXPECT_EQ(waitFor("image:fail_na_6", kLongestMatch)->getParent()->getPosition().x, 470);

    secondsUntil("calculateResult");
    EXPECT_EQ(columnsOf("image:fireblue"), (std::vector<float>{290, 260}));
    EXPECT_EQ(columnsOf("image:firered"), std::vector<float>{350});
    EXPECT_EQ(count("image:ico_x"), 3);
    expectNo("class:RoleWidget");
    EXPECT_EQ(totals(), "301:300");
}

TEST_F(ReplayLayer4Test, Card40045HasAnotherMovieThanInTheLivePlayback)
{
    play({.team1 = {{.cardId = 40045}}, .rounds = {{.skill1 = 5}}});
    waitFor("image:/zbx/", kLongestMatch);
}

TEST_F(ReplayLayer4Test, TheWinnersTotalCountsUpToItsFinalScoreButNeverDown)
{
    // A final score of 1234 is counted up to, while one of 60 lies below the 100 already reached
    // and leaves it alone.
    const std::pair<Match, const char*> cases[]{
        {{.rounds = {{.win = 2}}, .score2 = 1234}, "100:1234"},
        {{.score1 = 60}, "100:100"},
        {{.rounds = {{.win = 1}, {.win = 2}}}, "200:200"},
    };
    storeSpeed(2);
    for (const auto& [match, expected] : cases) {
        play(match);
        secondsUntil("calculateResultAnimation2");
        wait(0.9f);
        EXPECT_EQ(totals(), expected);
        screen->removeFromParent();
    }
}

TEST_F(ReplayLayer4Test, TwoZeroTotalsLeaveTheBarLevel)
{
    play({.team1 = {{.power = 0}}, .team2 = {{.power = 0}}});
    secondsUntil("calculateResult");
    // The share of a sum of zero cannot be worked out by division, so the bar stays in the middle.
    EXPECT_EQ(find<Slider>()->getPercent(), 50);
}

TEST_F(ReplayLayer4Test, AWholeMatchPlaysEverySkill)
{
    play(Match::fullMatch());
    // The limit here counts passes of 0.9 seconds each, so that a match that never ends cannot
    // hang the test.
    for (int frame = 0; !find<ResultLayer>() && frame < kLongestMatch; ++frame) {
        wait(0.9f);
        shot(format("%03d", frame));
    }
    EXPECT_EQ(std::ranges::count(logLines(), "showSkillLayer : "), 8);
    expect("class:ResultLayer");
}

} // namespace
