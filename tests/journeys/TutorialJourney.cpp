/*
 * Plays a new role through the campaign until the guides met are the same set as the guides in the
 * store. Each call of play looks at the screen, makes one fitting move and leaves the rest to the
 * next call. The order of its checks decides what is served first when several layers are open.
 * Guides are noted in played by name as they appear, and the test stops at the first fatal failure
 * or after 500 moves.
 */
#include "Classes/stages/TaskWidget.h"
#include "Classes/widgets/GuideLayer.h"
#include "tests/Classes/stages/StagesTest.h"

#include <set>

using namespace engine;

namespace {

/// A new player who does what he is told and, left alone, plays the campaign's next task.
class TutorialJourney : public StagesTest {
protected:
    /// One move.
    void play()
    {
        wait(0.5f);
        if (sees("class:ReplayLayer5"))
            finishMatch();
        else if (sees("class:GetCardLayer"))
            tap({320, 140});
        else if (GuideLayer* guide = find<GuideLayer>())
            follow(*guide);
        else if (sees("class:TalkLayer") || sees("class:DialLayer") || sees("class:LevelupLayer"))
            tap({320, 140});
        else if (sees("class:DialogLayer"))
            tap("image:talk/sl01");
        else
            playNextTask();
    }

    void follow(GuideLayer& guide)
    {
        const std::string name = guide.getGuide().name;
        // Noted before the wait, so a guide that closes by itself meanwhile still counts as
        // played.
        played.insert(name);
        wait(2.5f); // for the step's delay, its target and its words
        if (!sees("class:GuideLayer") || sees("class:GetCardLayer"))
            return;
        shot(format("%03d-%s", ++steps, name.c_str()));
        const Rect hole = guide.getTouchRect();
        // A step without a hole takes a tap anywhere, so the centre of the window will do.
        const Vec2 aim = hole.isEmpty() ? windowSize().centre() : hole.centre();
        ASSERT_TRUE((Rect{{}, windowSize()}.contains(aim))) << name << " points off the screen";

        // Cleared first, so that a loadNextStep found below can only come from this tap.
        logLines().clear();
        tap(aim);
        wait(0.5f);
        ASSERT_TRUE(logged("loadNextStep")) << name << " does not go on after the tap at " << aim.x << ", " << aim.y;
    }

    void playNextTask()
    {
        // The home screen offers the guide about an empty position.
        if (profile().role_level >= 20 && !played.contains("addRole")) {
            tap("image:home/tab_home");
            return;
        }
        // Stamina is refilled on the server and in the client alike, so that running out never
        // stops the campaign.
        server().editPlayer([](practice::Player& player) { player.stamina = practice::Player::kFullStamina; });
        profile().current_power = practice::Player::kFullStamina;
        openSection(profile().plan_sheet_id);
        execute(profile().plan_task_id);
    }

    std::set<std::string> played;
    int steps = 0;
};

} // namespace

TEST_F(TutorialJourney, ANewRolePlaysThroughEveryGuide)
{
    signInFresh(true);
    std::set<std::string> written;
    for (const Guide* guide : store().guides)
        written.insert(guide->name);
    ASSERT_TRUE(written.contains("firstentergame"));

    for (int move = 0; move < 500 && (played != written || sees("class:GuideLayer")) && !HasFatalFailure(); ++move)
        play();
    EXPECT_EQ(played, written) << "at task " << profile().plan_task_id << ", level " << profile().role_level;
}
