/*
 * Exercises the node tree: entering and leaving, removal from inside callbacks, scene changes,
 * transforms, opacity, timers, touches and keys. The callbacks under test append short marks to
 * the fixture's trace string, and comparing the whole string checks order, number and absence in
 * one go. Tests move time on with frames, wait or the director's update, and hand touches and keys
 * to the director directly. Probe turns entering and leaving into callbacks, and Touches builds
 * listeners whose marks tell the beginning of a touch from its end.
 */
#include "tests/engine/StageTest.h"

using namespace engine;

namespace {

// Calls entering after the base class has entered and leaving before the base class leaves, so
// both callbacks run between those two base calls. Neither call is guarded, so an empty Callback
// has to be callable.
struct Probe : Node {
    void init(Callback<Probe*> onEntering, Callback<Probe*> onLeaving = {})
    {
        entering = std::move(onEntering);
        leaving = std::move(onLeaving);
    }
    void onEnter() override
    {
        Node::onEnter();
        entering(this);
    }
    void onExit() override
    {
        leaving(this);
        Node::onExit();
    }

    Callback<Probe*> entering, leaving;
};

using Nodes = StageTest;
using Timers = StageTest;

class Touches : public StageTest {
protected:
    /// Notes the mark on "began" and the mark with "!" on "ended".
    TouchListener listener(std::string mark, bool claims, bool swallows)
    {
        return {.began = [=, this](const Touch&) { return trace += mark, claims; },
                .ended = note(mark + "!"),
                .swallows = swallows};
    }
    static void tap()
    {
        director().touch(TouchPhase::Began, {1, 1});
        director().touch(TouchPhase::Ended, {1, 1});
    }
};

} // namespace

TEST_F(Nodes, EnterOnceAndReorderingDoesNotEnterAgain)
{
    // On entering, the child placed beforehand notes a, then this callback runs; its addChild
    // makes b enter before it returns, hence c comes last.
    Probe* parent = create<Probe>([&](Probe* self) {
        self->addChild(create<Probe>(note("b")), 0, 2);
        trace += "c";
    });
    Node* first = parent->place(create<Probe>(note("a")));
    scene->addChild(parent);
    // Both children now share order 0, and setting it puts this one behind its equals: it becomes
    // the last child without a second a in the trace.
    first->setOrder(0);

    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(parent->getChildren().back(), first);
    EXPECT_EQ(parent->getChildByTag(2), parent->getChildren().front());
    EXPECT_EQ(parent->getChildByTag(kNoTag), nullptr);
}

TEST_F(Nodes, MayRemoveTheirScreenFromAnyCallbackAndCarryOn)
{
    // Reads the tag after the screen has left the tree, so the node must stay alive until its own
    // callback has returned.
    const auto leave = [&](Node* node) {
        node->getParent()->removeFromParent();
        trace += std::to_string(node->getTag());
    };
    const auto child = [&](int tag) { return addNode()->place(Node::create(), {.tag = tag}); };
    Node *timed = child(1), *observing = child(2), *touched = child(3), *keyed = child(4), *acting = child(5);
    frames(1);

    timed->schedule("leave", 0, [&] { leave(timed); });
    frames(2);
    observing->observe("leave", [&] { leave(observing); });
    post("leave");
    // Claims the touch and removes the screen in the same call; late would show up if the end of
    // the touch were still delivered.
    touched->listenToTouches({.began = [&](const Touch&) { return leave(touched), true; }, .ended = note("late")});
    director().touch(TouchPhase::Began, {});
    director().touch(TouchPhase::Ended, {});
    keyed->listenToKeys([&] { leave(keyed); });
    director().pressKey(kBackKey);
    acting->run(sequence(call(leave), delay(0.1f), call(note("late"))));
    wait(1);
    addNode()->addChild(create<Probe>(leave), 0, 6);

    EXPECT_EQ(trace, "123456");
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(Nodes, ARemovedScreenThatIsStillHeldKeepsItsChildrenButGoesQuiet)
{
    Ref<Node> screen = addNode();
    const Ref<Node> child = screen->place(Node::create());
    child->run(forever(call(note("action"))));
    child->schedule("tick", 0, note("timer"));
    child->observe("news", note("news"));

    screen->removeFromParent();
    screen->removeFromParent();
    post("news");
    frames(3);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(child->getParent(), screen);

    // Drops the last reference to the screen. The child lives on through its own Ref, and its
    // parent pointer has to be cleared.
    screen = nullptr;
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(Nodes, TheSceneChangesAtTheEndOfTheFrame)
{
    scene->addChild(create<Probe>(nullptr, note("exit ")));
    // Notes enter only if the new scene is already the running one when its nodes enter.
    director().replaceScene(Scene::create(
        create<Probe>([&](Probe* self) { trace += runningScene() == self->getParent() ? "enter" : "stale"; })));
    EXPECT_EQ(runningScene(), scene);
    frames(1);
    EXPECT_EQ(trace, "exit enter");
}

TEST_F(Nodes, TurnClockwiseAboutTheirAnchorAndLayersScaleAboutTheirCentre)
{
    Node* node = addNode({.at = {100, 100}, .anchor = Anchor::Left, .scale = 2});
    node->setContentSize({50, 10});
    node->setRotation(90);
    // The point lies 50 right of the anchor at (0, 5); doubled to 100 and turned a quarter
    // clockwise it points straight down, from (100, 100) to (100, 0).
    EXPECT_NEAR((node->toWorld({50, 5}) - Vec2{100, 0}).length(), 0, 1e-3);
    EXPECT_TRUE(node->containsWorldPoint({105, 20}));
    EXPECT_FALSE(node->containsWorldPoint({120, 100}));
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({100, 100}));

    director().setView({.pixels = {1080, 2160}});
    // A view twice as tall as wide gives a layer of 640 by 1280; halved about its centre (320,
    // 640), it starts at (160, 320).
    EXPECT_EQ(scene->place(Layer::create(), {.scale = 0.5f})->getWorldBox(), (Rect{{160, 320}, {320, 640}}));
}

TEST_F(Nodes, OpacityReachesChildrenOnlyOnRequest)
{
    Node* parent = addNode({.opacity = 51});
    Node* child = parent->place(Node::create(), {.opacity = 100});
    EXPECT_EQ(child->getDisplayedColor().a, 100);
    parent->setCascadeOpacity(true);
    // The parent's 51 of 255 is a fifth, and a fifth of 100 is 20.
    EXPECT_EQ(child->getDisplayedColor().a, 20);
}

TEST_F(Timers, FireAfterAFullIntervalAndAtMostOnceAFrame)
{
    const Ref<Node> node = Node::create();
    node->schedule("tick", 5, note("t"));
    // Scheduling under a name in use takes the new interval but keeps the first callback: the mark
    // is t, after one second and not five.
    node->schedule("tick", 1, note("other"));
    wait(3);
    scene->addChild(node);
    frames(59);
    EXPECT_EQ(trace, "");
    frames(1);
    EXPECT_EQ(trace, "t");

    director().pause();
    wait(5);
    director().resume();
    // Ten seconds in one update cover ten intervals yet fire once.
    director().update(10);
    EXPECT_EQ(trace, "tt");
}

TEST_F(Timers, MayCancelOrRenewThemselves)
{
    Node* node = addNode();
    node->schedule("once", 0.1f, [&] { trace += "a", node->unschedule("once"); });
    // Renews itself under the name that is just firing, so finishing the old timer must not remove
    // the new one.
    node->scheduleOnce("again", 0.2f, [&] { node->scheduleOnce("again", 0, note("b")); });
    wait(0.2f);
    EXPECT_EQ(trace, "a");
    wait(1);
    EXPECT_EQ(trace, "ab");
}

TEST_F(Touches, GoToFixedPrioritiesThenFromTheTopDownUntilSwallowed)
{
    Node* floor = addNode();
    floor->listenToTouches(listener("never", true, true));
    TouchListener early = listener("1", false, true);
    early.priority = -1;
    floor->listenToTouches(early);
    Node* screen = addNode();
    screen->listenToTouches(listener("3", true, true));
    screen->place(Node::create())->listenToTouches(listener("2", true, false));

    tap();
    // 1 goes first by its priority but claims nothing, so its swallowing has no effect and it
    // hears no end. 2 claims without swallowing, 3 claims and swallows, and the floor's other
    // listener is not reached.
    EXPECT_EQ(trace, "1232!3!");
}

TEST_F(Touches, AListenerAddedDuringATouchGetsNoneOfItAndKeysGoToTheTopmost)
{
    addNode()->listenToTouches(
        {.began = [&](const Touch&) { return addNode()->listenToTouches(listener("new", true, true)), true; }});
    tap();
    addNode({.order = 1})->listenToKeys(note("top"));
    addNode()->listenToKeys(note("under"));
    director().pressKey(kBackKey);
    EXPECT_EQ(trace, "top");
}

TEST_F(Touches, BranchesThatTheTreeGainsOrLosesDuringATouchAreHeardFromTheNext)
{
    // Built off the stage, then placed: what lies deep inside is heard.
    Node* branch = Node::create();
    Node* deep = branch->place(Node::create())->place(Node::create());
    deep->listenToTouches(listener("deep", true, false));
    deep->listenToKeys(note("deepKey"));
    scene->place(branch);
    Node* other = addNode();
    other->listenToTouches(listener("other", false, true));
    tap();
    director().pressKey(kBackKey);
    // The node noting other lies on top but does not claim, so the touch goes on to deep although
    // that listener is set to swallow.
    EXPECT_EQ(std::exchange(trace, ""), "otherdeepdeep!deepKey");
    // During the touch, the topmost listener takes another branch away and puts a new one in: neither hears this
    // touch, and the new one hears the next.
    Node* top = addNode({.order = 1});
    Node* added = nullptr;
    top->listenToTouches({.began = [&, this](const Touch&) {
        trace += "top";
        if (!added) {
            branch->removeFromParent();
            added = addNode()->place(Node::create());
            added->listenToTouches(listener("new", true, true));
        }
        return false;
    }});

    tap();
    director().pressKey(kBackKey);
    EXPECT_EQ(std::exchange(trace, ""), "topother");
    tap();
    EXPECT_EQ(std::exchange(trace, ""), "topnewnew!");

    // A branch whose listeners were all removed hears nothing, and its siblings still do.
    top->removeTouchListeners();
    added->removeTouchListeners();
    tap();
    EXPECT_EQ(std::exchange(trace, ""), "other");
    // A key listener set, replaced and cleared deep in a branch.
    Node* keys = addNode({.order = 2})->place(Node::create());
    keys->listenToKeys(note("a"));
    keys->listenToKeys(note("b"));
    director().pressKey(kBackKey);
    // An empty callback gives up the key, which then passes to top at order 1.
    keys->listenToKeys({});
    top->listenToKeys(note("top"));
    director().pressKey(kBackKey);
    EXPECT_EQ(trace, "btop");
}
