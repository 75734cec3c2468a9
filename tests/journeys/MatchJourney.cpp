// Matches that the practice server has decided, watched or skipped from the home screen.
#include "Classes/core/GameRequest.h"
#include "Classes/data/DataCenter.h"
#include "Classes/match/Playback.h"
#include "Classes/match/ReplayLayer5.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

/// Plays the fight that it is answered with.
class Challenger : public BaseLayer {
    void parseData(const std::string&, const std::string&, const Json& json) override { playback::loadAndOpen(json); }
};

class MatchJourney : public GameTest {
protected:
    // Asks for the task's fight with a Challenger as the receiver, whose parseData opens the
    // replay from the answer, and returns that replay once it is on the screen.
    ReplayLayer5* fight(int task)
    {
        GameRequest::getInstance()->exeTask(task, create<Challenger>());
        settle();
        return waitFor<ReplayLayer5>();
    }

    // Only the skips are written to the game's own data too; the diamonds and the VIP level change
    // on the server alone.
    void haveSkipsAndDiamonds(int skips, int diamonds)
    {
        server().editPlayer([=](practice::Player& player) {
            player.vipLevel = 0;
            player.skips = skips;
            player.diamonds = diamonds;
        });
        DataCenter::getInstance()->selfInfo->skip_fight = skips;
    }

    // Works only once the free skips are used up, as it expects the question about the price.
    void buySkip()
    {
        tap("image:fight_skip");
        expect("text:是否使用3钻石跳过");
        tap("image:talk/qd");
    }
};

TEST_F(MatchJourney, TheTallyArrivesAtTheServersScore)
{
    signInVeteran();
    for (const int task : {1, 54}) {
        SCOPED_TRACE(task);
        // The Ref keeps the replay alive while the result is up, for its labels and its report are
        // read after that.
        const Ref<ReplayLayer5> match = fight(task);
        waitFor("text:场", 200);
        wait(0.6f);
        shot(format("tally-%d", task));
        Node* result = waitFor("class:ResultLayer", 20);

        // The two totals are taken by position, so they must stay the first labels among the
        // replay's direct children.
        const auto totals = match->getChildrenOf<Label>();
        EXPECT_EQ(toInt(totals[0]->getText()), match->getRepInfo()->result.score1);
        EXPECT_EQ(toInt(totals[1]->getText()), match->getRepInfo()->result.score2);
        tap({320, 60});
        wait(0.5f);
        shot(format("result-%d", task));
        result->removeFromParent();
    }
}

TEST_F(MatchJourney, SkipsAreFreeThenBoughtAndAtLastLeadToTheRechargeScreen)
{
    signInVeteran();
    // One free skip and 4 diamonds give each outcome once: the first skip is free, the second
    // costs 3 and leaves 1, and the third finds 1 where 3 are needed.
    haveSkipsAndDiamonds(1, 4);

    fight(1);
    tap("image:fight_skip");
    expect("class:ResultLayer")->removeFromParent();

    fight(2);
    buySkip();
    expect("class:ResultLayer")->removeFromParent();
    EXPECT_EQ(server().player().diamonds, 1);

    fight(4);
    buySkip();
    expect("text:钻石不足");
    tap("image:talk/qd");
    expect("class:MainLayer > class:RechargeLayer");
    expectNo("class:ReplayLayer5");
    expectNo("class:ResultLayer");
}

} // namespace
