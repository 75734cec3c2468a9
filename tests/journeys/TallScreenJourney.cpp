// A 21:9 phone shows more of the design canvas than 640 by 1136: the pictures behind whole screens must still fill it.
#include "Classes/core/Overlay.h"
#include "Classes/match/ReplayLayer5.h"
#include "Classes/stages/BattleLayer.h"
#include "Classes/widgets/PageFrame.h"
#include "tests/support/GameTest.h"
#include "tests/support/Replays.h"

using namespace engine;

namespace {

class TallScreenJourney : public GameTest {
protected:
    TallScreenJourney() { options.size = Size{640, 1494}; }

    /// The picture reaches from `bottom` to `top` at least.
    void expectSpans(const Target& picture, float bottom, float top, Where where = Where::current())
    {
        const Rect box = expect(picture, where)->getWorldBox();
        EXPECT_LE(box.bottom(), bottom) << picture.getName() << " at line " << where.line();
        EXPECT_GE(box.top(), top) << picture.getName() << " at line " << where.line();
    }
};

TEST_F(TallScreenJourney, WholeScreenPicturesFillTheWindow)
{
    const float height = windowSize().height;
    ASSERT_EQ(height, 1494);
    expectSpans("image=start/bg.jpg", 0, height);

    signInVeteran();
    tap("image:home/tab_battle");
    expectSpans("image=instance/beijing.jpg", page::kBottomBarHeight, BattleLayer::getMiddleRect().top());

    Node* playback = overlay::show(ReplayLayer5::create(drive::MatchRecord{}.load()), overlay::kReplayOrder);
    expectSpans("image=replay/repBg.jpg", 0, height);
    playback->removeFromParent();

    tap("image=home/tab_mall.png");
    tap("image=mall/cyc01.png");
    settle();
    expectSpans("image=mall/getCardBg2.png", 0, height);
}

} // namespace
