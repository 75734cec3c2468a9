// Plays one guide over whatever screen is showing: it darkens all but the step's target, points at it, and turns a tap
// there into the step's action. It knows the screens only through notifications; see GuideHooks.h for their side.
#pragma once

#include "Classes/data/Guide.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

class GuideLayer : public engine::Layer {
public:
    static GuideLayer* create(Guide* guide) { return engine::create<GuideLayer>(guide); }

    void init(Guide* played);
    void onEnter() override;

    const Guide& getGuide() const { return *guide; }
    /// The hole.
    const engine::Rect& getTouchRect() const { return touchRect; }
    /// Until the screen has said where the step's target is; taps do nothing meanwhile.
    bool isWaitingForTarget() const { return waitingPos; }
    void setTouchRect(const engine::Rect& rect);

private:
    /// Null before the first step and after the last.
    Step* stepAtIndex() const;
    void loadNextStep();
    void dummyDelay() { loadStep(stepAtIndex()); }
    void loadStep(Step* step);
    void delayRemove();

    void askForTarget(const Step& step);
    void checkPosStatus();
    void posRes(engine::Object* answer);
    void drawRect();
    void pointAt(const engine::Rect& target, Step::Direction direction);

    void talk(const Step& step);
    void roleMoveDone();
    void stopTalking();

    void tap(engine::Vec2 location);
    void act(const Step& step);

    engine::Rect touchRect;
    engine::ClippingNode* clipper = nullptr;
    engine::DrawNode* stencil = nullptr;
    engine::Node* arrow = nullptr;
    engine::Node* npc = nullptr;
    engine::Node* bubble = nullptr;
    engine::Label* bubbleLabel = nullptr;
    engine::Ref<Guide> guide;
    const Step* currentStep = nullptr;
    int stepIndex = -1;
    bool waitingPos = false;
    /// The step whose action has been posted and is not done yet.
    const Step* actingStep = nullptr;
};
