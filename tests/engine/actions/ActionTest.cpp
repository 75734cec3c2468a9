/*
 * Runs actions on nodes and checks where they leave them. frames() and wait() crank 60 frames to
 * the second, so a duration can be checked to the frame. The handlers from note() append a mark to
 * `trace` when their step is reached, which shows how often and in what order that happens.
 */
#include "engine/actions/Easing.h"
#include "tests/engine/StageTest.h"

using namespace engine;

using Actions = StageTest;

TEST_F(Actions, EndOnTimeExactlyOnTargetAndInStartOrder)
{
    Node* node = addNode({.hidden = true});
    // The move takes 0.1 seconds and the longer half of the parallel 0.2, together as long as the
    // rotation below. Both end in frame 18, so frame 17 must show no mark.
    node->run(sequence(moveTo(0.1f, {0.3f, 7}), parallel(scaleTo(0.1f, 0.7f), fadeOut(0.2f)), call(note("a"))));
    node->run(sequence(rotateBy(0.3f, 400), call(note("b"))));
    frames(17);
    EXPECT_EQ(trace, "");
    frames(1);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(node->getPosition(), (Vec2{0.3f, 7}));
    EXPECT_EQ(node->getScale(), 0.7f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getRotation(), 400);
    EXPECT_EQ(node->countActions(), 0);
}

TEST_F(Actions, OneLongFrameSkipsNoStep)
{
    Node* node = addNode();
    node->run(repeat(sequence(moveBy(0.1f, {1, 0}), call(note("x"))), 3));
    // One update covers all three rounds of 0.1 seconds, so the time left over has to carry on
    // from step to step.
    director().update(5);
    EXPECT_EQ(trace, "xxx");
    EXPECT_EQ(node->getPosition().x, 3);
}

TEST_F(Actions, TheLaterOfTwoWinsButAMoveFromOutsideIsKept)
{
    Node* node = addNode();
    node->run(moveTo(1, {500, 500}));
    node->run(moveBy(1, {60, 0}));
    frames(1);
    // 60 in a second is 1 a frame, taken off again to find where the move began. The 100 added
    // from outside must outlast the frames that follow.
    const Vec2 start = node->getPosition() - Vec2{1, 0};
    node->setPositionY(start.y + 100);
    wait(1);
    EXPECT_NEAR((node->getPosition() - start - Vec2{60, 100}).length(), 0, 1e-3);
}

TEST_F(Actions, CanBeKeptSharedAndReversed)
{
    const Action swell = ease(Ease::BackOut, parallel(scaleBy(0.2f, 4), moveBy(0.1f, {8, 0})));
    const Action done = call(note("d"));
    Node* there = addNode({.scale = 2});
    Node* andBack = addNode({.scale = 2});
    there->run(sequence(swell, done));
    andBack->run(sequence(swell, swell.reversed(), done));
    // BackOut overshoots: at 0.15 of 0.2 seconds the scale is already past its end of 2 * 4 = 8.
    wait(0.15f);
    EXPECT_GT(there->getScale(), 8);
    wait(1);
    EXPECT_EQ(trace, "dd");
    EXPECT_EQ(there->getScale(), 8);
    EXPECT_EQ(andBack->getScale(), 2);
    EXPECT_EQ(andBack->getPosition().x, 0);
}

TEST_F(Actions, RemoveSelfStillRunsAfterACallbackThatStopsEverything)
{
    addNode()->run(sequence(delay(0.1f), call([](Node* node) { node->stopAllActions(); }), removeSelf()));
    wait(0.1f);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(Actions, NothingRepeatedForEverDoesNotSpin)
{
    Node* node = addNode();
    node->run(forever({}));
    node->run(forever(animate({}, 0.1f)));
    // This body takes no time, so a round has to end with the frame: three frames give three
    // marks.
    node->run(forever(sequence(Action{}, call(note("x")))));
    frames(3);
    EXPECT_EQ(trace, "xxx");
}

TEST_F(Actions, CanBeSpedUpAndAimedAtAnotherNode)
{
    Node* other = addNode();
    addNode()->run(speedUp(2, sequence(targeted(other, moveTo(1, {10, 0})), call(note("x")))));
    wait(0.5f);
    EXPECT_EQ(other->getPosition().x, 10);
    EXPECT_EQ(trace, "x");
}

TEST(Easing, EveryCurveRunsFromStartToEndWithoutAJump)
{
    for (int curve = 0; curve <= static_cast<int>(Ease::QuinticInOut); ++curve)
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int i) { return applyEase(static_cast<Ease>(curve), static_cast<float>(i) / 1000); };
            ASSERT_NEAR(at(step), at(step + 1), 0.03) << "curve " << curve << " at " << step;
        }
}
