/*
 * Plays a guide as a chain of notifications. Loading a step asks for its target, the reply sets
 * the hole and the arrow, a tap in the hole posts the step's action, and "loadNextGuide" brings
 * the next step. The step index says which step is due, the current step which one has been
 * loaded, and the acting step which action is still under way; a tap is judged by all three.
 */
#include "Classes/widgets/GuideLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr Vec2 kNpcAt{120, 300};
constexpr Vec2 kNpcOffStage{-90, 300};
constexpr float kTinyBubble = 0.01f;
constexpr int kDarkTag = 10;

/// The way that the arrow points; zero for no direction.
Vec2 headingOf(Step::Direction direction)
{
    switch (direction) {
    case Step::Direction::Down: return {0, -1};
    case Step::Direction::Left: return {-1, 0};
    case Step::Direction::Up: return {0, 1};
    case Step::Direction::Right: return {1, 0};
    default: return {};
    }
}

} // namespace

void GuideLayer::init(Guide* played)
{
    guide = played;
    stencil = DrawNode::create();
    clipper = place(ClippingNode::create(stencil));
    // Inverted, the clipper shows its dark layer everywhere but inside the stencil, which makes
    // the stencil's shape the hole.
    clipper->setInverted(true);
    arrow = place(spriteOrBlank("home/guideArrow.png"), {.hidden = true});
    // The words are placed from the bubble's corner.
    bubble = page::addGround(*this, "talk/bg2.png", page::kCreamShade, {.at = {424, 300}, .hidden = true});
    bubbleLabel = bubble->place(Label::create("", font::trebuchet(24, {100, 0, 0}, {340, 140})),
                                {.at = {68, 160}, .anchor = Anchor::TopLeft});
    npc = place(spriteOrBlank("talk/npc.png"), {.hidden = true});
}

void GuideLayer::onEnter()
{
    Layer::onEnter();
    observe("loadNextGuide", &GuideLayer::loadNextStep);
    listenToTouches({.began = [this](const Touch& touch) {
        tap(toLocal(touch.location));
        return true;
    }});
    loadNextStep();
}

Step* GuideLayer::stepAtIndex() const
{
    return stepIndex >= 0 && stepIndex < std::ssize(guide->steps) ? guide->steps[stepIndex].get() : nullptr;
}

void GuideLayer::loadNextStep()
{
    log("loadNextStep:%d", stepIndex);
    ++stepIndex;
    // The removal waits for a timer, so the layer stays in place while the notification that led
    // here is being handled. With 3 steps, index 3 schedules it; a further call makes the index 4,
    // which has no step and does nothing.
    if (stepIndex == std::ssize(guide->steps))
        scheduleOnce(&GuideLayer::delayRemove, 1 / 60.f);
    else if (const Step* step = stepAtIndex(); step && !step->delay.empty())
        scheduleOnce(&GuideLayer::dummyDelay, toFloat(step->delay));
    else
        loadStep(stepAtIndex());
}

void GuideLayer::loadStep(Step* step)
{
    if (!step)
        return;
    currentStep = step;
    const std::string event = format("guide_%s", guide->name.c_str());
    OSNative::umengEvent(event, "index", std::to_string(stepIndex));
    TDCCTalkingDataGA::onEvent(event, {{"步骤", std::to_string(stepIndex)}});

    post(step->precheck);
    // The observer must be in place before the question goes out, since a screen may answer while
    // the request is still being posted.
    observe(step->posRes, &GuideLayer::posRes);
    askForTarget(*step);
    talk(*step);
}

void GuideLayer::delayRemove()
{
    log("delayRemove guide->nextGuide:%s", guide->nextGuide.c_str());
    // The following guide is only left in the store here; guide::startPending() starts it later. A
    // guide without a successor leaves a waiting name as it is.
    if (!guide->nextGuide.empty())
        DataCenter::getInstance()->nextGuideName = guide->nextGuide;
    removeFromParent();
}

void GuideLayer::askForTarget(const Step& step)
{
    waitingPos = !step.posReq.empty();
    // A step without a target gets an empty hole, so the whole screen is dark, and no arrow from
    // the step before.
    if (!waitingPos) {
        arrow->stopAllActions();
        arrow->setVisible(false);
        setTouchRect({});
        return;
    }
    // The flag is set before this post because an answer during it clears the flag, and then no
    // timer is needed. Otherwise the question is repeated every 0.1 seconds until posRes() stops
    // it, which covers a target that appears late.
    post(step.posReq);
    if (waitingPos)
        schedule(&GuideLayer::checkPosStatus, 0.1f);
}

void GuideLayer::checkPosStatus()
{
    if (const Step* step = stepAtIndex(); step && waitingPos)
        post(step->posReq);
}

void GuideLayer::posRes(Object* answer)
{
    waitingPos = false;
    unschedule(&GuideLayer::checkPosStatus);
    if (!answer)
        return;
    const std::string text = Text::of(answer);
    log("posStr=%s", text.c_str());
    const auto parts = split(text, ',');
    if (parts.size() != 4)
        return;
    // The numbers are a centre and a size: "200,300,100,40" gives a hole from (150, 280) to (250,
    // 320).
    setTouchRect(Rect::around({toFloat(parts[0]), toFloat(parts[1])}, {toFloat(parts[2]), toFloat(parts[3])}));
    if (const Step* step = stepAtIndex())
        pointAt(touchRect, step->direction);
}

void GuideLayer::setTouchRect(const Rect& rect)
{
    touchRect = rect;
    drawRect();
}

void GuideLayer::drawRect()
{
    const Rect& r = touchRect;
    const Vec2 corners[] = {r.origin, {r.right(), r.bottom()}, {r.right(), r.top()}, {r.left(), r.top()}};
    stencil->clear();
    stencil->addPolygon(corners, {0, 255, 0});
    // Without this, each change of the hole would lay one more half-transparent layer over the
    // last and the screen would grow darker.
    clipper->removeChildByTag(kDarkTag);
    clipper->place(ColorLayer::create({0, 0, 0, 150}), {.tag = kDarkTag});
}

void GuideLayer::pointAt(const Rect& target, Step::Direction direction)
{
    const Vec2 heading = headingOf(direction);
    // Half the target plus half the arrow, so that the two just touch. With a target 100 wide and
    // an arrow 60 wide pointing right, the arrow sits 50 + 30 = 80 to the left of the target's
    // centre. With no direction it sits on the centre itself.
    const Vec2 reach = target.size.centre() + arrow->getCentre();
    arrow->setPosition(target.centre() - Vec2{heading.x * reach.x, heading.y * reach.y});
    arrow->setVisible(true);
    if (heading == Vec2{}) {
        arrow->setRotation(-90);
        return;
    }
    // The angle comes from the enum's number, a quarter turn for each step, so reordering
    // Step::Direction would turn the arrow the wrong way.
    arrow->setRotation(static_cast<float>(direction) * 90 - 90);
    const Action nudge = ease(Ease::SineInOut, moveBy(0.3f, heading * 20));
    // The swing is relative to where the arrow stands, so an older one must end first or the two
    // would add up.
    arrow->stopAllActions();
    arrow->run(forever(sequence(nudge, nudge.reversed())));
}

void GuideLayer::talk(const Step& step)
{
    const bool talking = !step.text.empty();
    const bool entering = step.index == 0;
    npc->setVisible(talking);
    bubble->setVisible(talking && !entering);
    if (!talking)
        return;

    // Both branches end in this call, which puts in the new words: on the first step after the
    // figure has slid in, on later steps after the old bubble has shrunk.
    const Action speak = call({this, &GuideLayer::roleMoveDone});
    if (entering) {
        npc->setPosition(kNpcOffStage);
        npc->run(sequence(ease(Ease::SineIn, moveTo(0.4f, kNpcAt)), speak));
    } else {
        bubble->setScale(1);
        bubble->run(sequence(ease(Ease::BounceInOut, scaleTo(0.2f, kTinyBubble)), delay(0.1f), speak));
    }
}

void GuideLayer::roleMoveDone()
{
    bubble->setVisible(true);
    // The words change while the bubble is at most a hundredth of its size or was hidden until
    // now, so the change itself is not noticed. They come from currentStep, which loadStep() must
    // have set before talk().
    bubbleLabel->setText(currentStep->text);
    bubble->setScale(kTinyBubble);
    bubble->run(ease(Ease::BounceIn, scaleTo(0.2f, 1)));
}

// Stopping the actions also drops a pending roleMoveDone(), which would otherwise bring the bubble
// back after the tap. The figure is put at its final place because only the first step moves it
// there; later steps just show it.
void GuideLayer::stopTalking()
{
    for (Node* node : {bubble, npc}) {
        node->stopAllActions();
        node->setVisible(false);
    }
    bubble->setScale(1);
    npc->setPosition(kNpcAt);
}

void GuideLayer::tap(Vec2 location)
{
    if (waitingPos)
        return;
    stopTalking();

    // During a step's delay the hole is still the last step's.
    const Step* step = stepAtIndex();
    if (!step || step != currentStep)
        return;
    // A step without a target accepts a tap anywhere and moves on by itself, whether or not it has
    // an action to post.
    if (step->posReq.empty()) {
        if (!step->exec.empty())
            post(step->exec);
        loadNextStep();
        return;
    }
    if (!touchRect.contains(location)) {
        log("touch outside");
        return;
    }
    log("touch inside");
    act(*step);
}

void GuideLayer::act(const Step& step)
{
    // The screen moves the guide on once it has done the action, which may wait for the server's answer. Until then
    // the action is not posted again, unless its request fails: then the player may try again.
    if (actingStep == &step)
        return;
    actingStep = &step;
    // The callback holds the layer, because a request may fail after the layer has left the stage;
    // the layer in turn keeps the guide that owns the step. The comparison keeps a late failure
    // from clearing the mark of a later step.
    const auto failed = [self = Ref<GuideLayer>(this), &step] {
        if (self->actingStep == &step)
            self->actingStep = nullptr;
    };
    const int asked = GameRequest::watchFailures(
        [&] {
            // A hook that advances at once loads the next step within this post, so currentStep
            // may already be another one. The second post therefore has to use the step passed in.
            post(step.exec);
            if (!step.sufcheck.empty())
                post(step.sufcheck);
        },
        failed);
    // Nothing is coming that could move the guide on later.
    if (asked == 0)
        failed();
}
