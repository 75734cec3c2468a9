/*
 * Opens the result screen on match records and checks its banner, its panel and what follows when
 * it closes. The screen takes two taps: the first removes the banner and uncovers the panel, the
 * second closes the screen. Closing may then open a screen for new cards or for a level-up. The
 * helper show replaces a result that is still open and waits a second before anything is checked.
 */
#include "Classes/data/GetHandle.h"
#include "Classes/widgets/BaseIcon.h"
#include "tests/Classes/match/MatchTest.h"

using namespace engine;

namespace {

class ResultLayerTest : public MatchTest {
protected:
    void show(const Match& match)
    {
        if (find<ResultLayer>())
            removeResult();
        open(ResultLayer::create(match.load()));
        wait(1);
    }

    void tapAnywhere() { tap({320, 600}); }
    float xOf(const Target& target) { return expect(target)->getPosition().x; }
};

TEST_F(ResultLayerTest, TheFirstTapTakesTheBannerAndTheSecondTheScreen)
{
    Match match = Match::fullMatch();
    match.reward = "4:0:120,1:0:3500,22:2:3,2:0:10";
    show(match);
    EXPECT_EQ(audio::state().effects.back(), "sound/win.mp3");
    EXPECT_EQ(expect("image:sl_text")->getPosition().y, 300);
    EXPECT_EQ(count("image:result/image6"), 3);
    shot("banner");

    tapAnywhere();
    expectNo("image:result/sl_");
    shot("panel");
    tapAnywhere();
    EXPECT_TRUE(runningScene()->getChildren().empty());
}

TEST_F(ResultLayerTest, ATieIsALossAndAnUnratedScoreMovesToTheMiddle)
{
    // Equal scores count as lost. A star of -1 means no rating: its caption is left out and the
    // colon of the score moves to x 268.
    show({.team1 = Match::team(3), .score1 = 200, .score2 = 200, .star = -1, .reward = "4:0:12,1:0:350,20:0:15"});
    EXPECT_EQ(audio::state().effects.back(), "sound/lose.mp3");
    expect("image:sb_ren2");
    expectNo("text:战斗评分");
    EXPECT_EQ(xOf("text=:"), 268);
    shot("banner");
    tapAnywhere();
    shot("panel");
}

TEST_F(ResultLayerTest, AWildRatingShowsNoMoreStarsThanAnIcon)
{
    show({.star = 100000});
    EXPECT_EQ(expect("image:result/image5")->getChildrenOf<Sprite>().size(), 10u);
}

TEST_F(ResultLayerTest, ATapCanCutTheSpotlightShort)
{
    open(ResultLayer::create(Match{.score1 = 0}.load()));
    // Taps at once, without the wait that show adds. The early tap still counts as the first: it
    // takes the banner and leaves the screen open.
    driver().tap({320, 600});
    wait(1);
    expectNo("image:result/sb_");
    expect("class:ResultLayer");
}

TEST_F(ResultLayerTest, APlayerIsGreyUnlessHeWonHisFirstDuel)
{
    // Player 1 of team 1 loses his first duel and stays grey despite winning the second; his
    // opponent is the reverse case.
    show({.team1 = Match::team(3),
          .team2 = Match::team(2),
          .rounds = {{1, 1, 2, 3, 9, 5}, {1, 1, 1, 8, 1, 5}, {2, 2, 1}}});
    std::vector<bool> grey;
    for (const BaseIcon* icon : findAll<BaseIcon>())
        grey.push_back(icon->getSprite()->getShader() != nullptr);
    // Icons come pair by pair. The fifth is the third player of team 1, who has neither an
    // opponent nor a duel and is grey as well.
    EXPECT_EQ(grey, (std::vector{true, false, false, true, true}));
    EXPECT_EQ(count("image:result/vs"), 3);
    EXPECT_EQ(count("image:result/skill"), 2);
    expect("text=11");
}

TEST_F(ResultLayerTest, DiamondsMakeWayForAnExtraRewardEvenOneWithoutAPicture)
{
    const auto diamondGap = [this](const std::string& extra) {
        show({.reward = "1:0:3500,2:0:10" + extra});
        EXPECT_EQ(xOf("text=奖励:"), 88);
        // Measures from the right edge of the coin amount to the last diamond picture, so a wider
        // number does not disturb the result.
        return xOf("image:home/diamond#-1") - expect("text=3500")->getBoundingBox().right();
    };
    EXPECT_NEAR(diamondGap(""), 30, 0.01);
    EXPECT_NEAR(diamondGap(",20:0:15"), 130, 0.01);
    // The third reward has no picture, yet the diamonds still move on by 100, from 30 to 130.
    EXPECT_NEAR(diamondGap(",22:4:1"), 130, 0.01);
    expectNo("image:icon/tiny");
    show({});
    EXPECT_EQ(xOf("text=奖励:"), 148);
}

TEST_F(ResultLayerTest, GainsComeBeforeALevelUp)
{
    const auto close = [this](Ref<door::Grant> grant) {
        const Ref<Replay> replay = Match{}.load();
        replay->grant = std::move(grant);
        open(ResultLayer::create(replay));
        wait(1);
        tapAnywhere();
        tapAnywhere();
    };
    store().showlevelup = true;
    // With nothing granted the level-up opens straight away.
    close(door::nothingGranted());
    expect("class:LevelupLayer")->removeFromParent();

    store().showlevelup = true;
    close(GetHandle::getInstance()->updateGet(Json::parse(
        R"({"data":{"role_cards":[{"id":"5","card_id":"40001","card_ico":"3","card_quality":"2","card_name":"新人"}]}})")));
    expect("class:GetCardLayer");
    // The flag is set here too, but the new card is shown first and the level-up must not open
    // beside it.
    expectNo("class:LevelupLayer");
}

} // namespace
