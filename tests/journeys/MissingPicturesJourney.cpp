// A new player on art that lacks some of its pictures, as art brought from elsewhere may.
#include "Classes/widgets/GuideLayer.h"
#include "desktop/Launch.h"
#include "tests/Classes/stages/StagesTest.h"
#include "tests/support/ThinnedArt.h"

#include <set>

using namespace engine;

namespace {

class MissingPicturesJourney : public StagesTest {
protected:
    MissingPicturesJourney() : art(desktop::resourceFolder({}), {.percent = 20, .keepSignIn = true}, kArtSeed)
    {
        options.resources = art.getFolder();
        allowMissing("*");
    }

    /// Does what the tutorial asks, and taps whatever covers the screen away.
    void play()
    {
        wait(0.5f);
        for (const char* screen : {"ReplayLayer5", "FormationLayer"})
            if (sees(std::string("class:") + screen))
                seen.insert(screen);
        if (sees("class:ReplayLayer5"))
            finishMatch(); // through the result screen
        else if (GuideLayer* guide = find<GuideLayer>(); guide && !sees("class:GetCardLayer"))
            follow(*guide);
        else
            tap({320, 140});
    }

    void follow(GuideLayer& guide)
    {
        wait(2.5f); // for the step's delay, its target and its words
        if (!sees("class:GuideLayer"))
            return;
        // The hole of a target without its picture may be a mere point; a tap there goes through.
        ASSERT_FALSE(guide.isWaitingForTarget()) << guide.getGuide().name << " waits for its target";
        tap(guide.getTouchRect().centre());
    }

    static constexpr std::uint32_t kArtSeed = 5;
    drive::ThinnedArt art;
    std::set<std::string> seen;
};

} // namespace

TEST_F(MissingPicturesJourney, ANewRoleFollowsTheGuidesThroughAMatchToTheTeam)
{
    ASSERT_GT(std::ssize(art.getRemoved()), art.getPictureCount() / 6);
    signInFresh(true);
    for (int move = 0; move < 60 && !seen.contains("FormationLayer") && !HasFatalFailure(); ++move)
        play();
    EXPECT_EQ(seen, (std::set<std::string>{"ReplayLayer5", "FormationLayer"}));
    shot("team");
}
