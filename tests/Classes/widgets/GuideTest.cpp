/*
 * Plays small scripted guides over an otherwise empty scene and checks where the guide lets a tap
 * through and when it moves to its next step. A test hooks an action and a target rectangle under
 * the name "buy", startGuide() puts a script into the store and starts it, and taps then go either
 * into the hole or beside it. Results are mostly read from `heard`, to which hooked actions and
 * overheard notices both append, so its text shows their order as well as their number.
 */
#include "Classes/core/GameRequest.h"
#include "Classes/data/RecordList.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/GuideLayer.h"
#include "Classes/widgets/GuideListener.h"
#include "Classes/widgets/PopIn.h"
#include "Classes/widgets/TalkLayer.h"
#include "tests/Classes/widgets/BareStageTest.h"

using namespace engine;

namespace {

constexpr Rect kTarget = Rect::around({200, 700}, {120, 80});

class GuideTest : public BareStageTest {
protected:
    void startGuide(const std::string& steps)
    {
        const auto script = makeRef<Guide>();
        script->name = "lesson";
        script->nextGuide = "sequel";
        script->steps = records::loadAll<Step>(Json::parse(steps));
        store().guides = {script};
        // The listener is replaced once the new script is in the store, so one left by an earlier
        // call does not carry over; some tests start several guides.
        GuideListener::destroyInstance();
        GuideListener::getInstance();
        guide::start("lesson");
    }

    void hookTarget(Callback<> act, guide::Advance when = guide::Advance::AtOnce)
    {
        guide::hook(
            *runningScene(), "buy", [] { return kTarget; }, std::move(act), when);
    }

    // Only the inside of a step object, without braces, so that a test can add fields such as a
    // delay before it.
    static constexpr char kBuyStep[] = R"("posReq": "buyReq", "posRes": "buyRes", "exec": "buy", "direction": "down")";
};

} // namespace

TEST_F(GuideTest, WaitsForItsTargetActsOnlyInsideTheHoleAndLeavesItsSequelPending)
{
    open(ColorLayer::create(kWhite));
    startGuide(format(
        R"([{"index": "0", "text": "欢迎来到球队！", "exec": "greeted"}, {"index": "1", "text": "点这里购买。", %s}])",
        kBuyStep));
    overhear("greeted");
    waitFor("text:欢迎");
    // Two taps give a single "greeted ": the second step needs "buy", which nothing has hooked
    // yet, so there is no target to act on.
    tap({10, 10});
    tap(kTarget.centre());
    EXPECT_EQ(heard, "greeted ");

    hookTarget([this] { heard += "bought"; });
    wait(0.5f);
    EXPECT_EQ(find<GuideLayer>()->getTouchRect(), kTarget);
    shot("hole");
    // Level with the target but beside it: the hole spans x 140 to 260, so 500 falls outside and
    // the action must not run.
    tap({500, 700});
    EXPECT_EQ(heard, "greeted ");

    tap(kTarget.centre());
    EXPECT_EQ(heard, "greeted bought");
    waitForNo("class:GuideLayer");
    EXPECT_EQ(store().nextGuideName, "sequel");
}

TEST_F(GuideTest, ASecondTapWaitsForTheStepToEndUnlessTheActionsOwnRequestFails)
{
    constexpr char kAction[] = "/user/getPowerStatus";
    const auto send = [this](const char* path) {
        GameRequest::getInstance()->request(server().address() + path, "", door::Holdings::Unchanged, nullptr);
    };
    hookTarget([&] { send(kAction); }, guide::Advance::Later);
    startGuide(format("[{%s}]", kBuyStep));
    // Requests of others, such as the heartbeat, are no business of the guide's.
    server().hold("/stat/heartbeat");
    // Held open during the taps below, so a guide that counted any running request as its own
    // would fail here.
    send("/stat/heartbeat");

    server().refuse(kAction, 1);
    tap(kTarget.centre());
    settle();
    server().replace(kAction, R"({"code":0})");
    server().hold(kAction);
    tap(kTarget.centre());
    tap(kTarget.centre());
    // The refused request and the one now held make two; the third tap arrived while the second
    // request was still open and sent nothing.
    EXPECT_EQ(server().requests(kAction).size(), 2u);

    server().restore("/stat/heartbeat");
    server().restore(kAction);
    settle();
    // The action's request has been answered by now, so the step is over and a further tap must
    // leave the count at two.
    tap(kTarget.centre());
    EXPECT_EQ(server().requests(kAction).size(), 2u);
}

TEST_F(GuideTest, AnActionThatAsksNothingAndDoesNotMoveOnCanBeTriedAgain)
{
    // The action sends no request, so there is no answer to wait for and the step stays open to a
    // second tap.
    hookTarget([this] { heard += "x"; }, guide::Advance::Later);
    startGuide(format("[{%s}]", kBuyStep));
    tap(kTarget.centre());
    tap(kTarget.centre());
    EXPECT_EQ(heard, "xx");
}

TEST_F(GuideTest, IgnoresATapDuringAStepsDelay)
{
    hookTarget([this] { heard += "x"; });
    // Both steps share one target. The first tap ends the first step, the second falls into the
    // delay of 5 and is lost, and only the tap after the wait counts, which gives "xx" and not
    // "xxx".
    startGuide(format(R"([{%s}, {"delay": "5", %s}])", kBuyStep, kBuyStep));
    tap(kTarget.centre());
    tap(kTarget.centre());
    EXPECT_EQ(heard, "x");
    wait(5);
    tap(kTarget.centre());
    EXPECT_EQ(heard, "xx");
}

TEST_F(GuideTest, SpeakersKeepTheirSidesAndAGuideEndsTheTalkWithoutItsCallback)
{
    const auto talk = [&] {
        open(TalkLayer::create({"教练:准备好了吗？", "a:b:c", "对手:放马过来！"}))->setCallback(nullptr, [this] {
            heard += "done";
        });
    };
    talk();
    const float coachX = expect("image:draw/talk/")->getPosition().x;
    tap({320, 600});
    // The entry with two colons shows no text, yet it takes up a tap of its own before the third
    // entry appears.
    EXPECT_TRUE(texts().empty());
    tap({320, 600});
    EXPECT_EQ(expect("image:draw/talk/#1")->getPosition().x, coachX);
    EXPECT_GT(expect("image:draw/talk/#2")->getPosition().x, 320);
    shot("talk");
    tap({320, 600});
    EXPECT_EQ(heard, "done");

    talk();
    // Even a guide without steps closes the talk; `heard` still holds the one "done" from the
    // first run, so the callback was not called again.
    startGuide("[]");
    expectNo("class:TalkLayer");
    EXPECT_EQ(heard, "done");
}

TEST_F(GuideTest, TheArrowStandsOnTheSideThatItPointsFrom)
{
    const struct {
        const char* direction;
        Vec2 side;
        float rotation;
    } cases[] = {
        {"down", {0, 1}, 0}, {"left", {1, 0}, 90}, {"up", {0, -1}, 180}, {"right", {-1, 0}, 270}, {"", {0, 0}, -90}};
    hookTarget(nullptr);
    for (const auto& [direction, side, rotation] : cases) {
        SCOPED_TRACE(direction);
        startGuide(format(R"([{"posReq": "buyReq", "posRes": "buyRes", "direction": "%s"}])", direction));
        const Node* arrow = expect("image:guideArrow");
        // Half the target plus half the arrow, so their edges touch. For "down" the side is (0,
        // 1): x stays at 200 and y is 700 + 40 + the arrow's own half height. The empty direction
        // has side (0, 0) and leaves the arrow on the target's centre.
        const Vec2 reach = kTarget.size.centre() + arrow->getCentre();
        EXPECT_EQ(arrow->getPosition(), (kTarget.centre() + Vec2{side.x * reach.x, side.y * reach.y}));
        EXPECT_EQ(arrow->getRotation(), rotation);
        // Removed so that the next case finds its own arrow and not this one.
        find<GuideLayer>()->removeFromParent();
    }
}

TEST_F(GuideTest, ATargetThatIsStillPoppingInGetsAHoleOfItsFullSize)
{
    Node* button = open(Button::create("desc/close01.png"));
    popIn(*button);
    guide::hook(*button, "buy", button, nullptr);
    startGuide(format("[{%s}]", kBuyStep));
    // No time is given for the pop-in to end, so the hole has to be measured from the content size
    // and not from the size the button has on screen at this moment.
    EXPECT_EQ(find<GuideLayer>()->getTouchRect().size, button->getContentSize());
}

TEST_F(GuideTest, ATargetWithoutItsPictureIsAnsweredWithTheSizeItHas)
{
    constexpr Vec2 kAt{300, 400};
    allowMissing("guide/missing.png");
    Node* button = open(Button::create("guide/missing.png"));
    button->setPosition(kAt);
    guide::hook(*button, "buy", button, [this] { heard += "bought"; });
    startGuide(format("[{%s}]", kBuyStep));

    const GuideLayer* layer = find<GuideLayer>();
    ASSERT_FALSE(layer->isWaitingForTarget());
    // Without a picture to measure, the hole is a square one finger wide around the button's
    // position.
    EXPECT_EQ(layer->getTouchRect(), Rect::around(kAt, {Widget::kFingerWidth, Widget::kFingerWidth}));
    tap(kAt);
    EXPECT_EQ(heard, "bought");
}
