/*
 * Advances the game frame by frame and passes drawing and input to the running scene. A frame
 * moves timers, answers and actions on before it swaps scenes, so a replaced scene still finishes
 * its frame. Queued layouts are run before drawing and touches, which thus meet settled sizes.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/net/Http.h"
#include "engine/scene/InputRouter.h"

namespace engine {
namespace {

InputRouter& input()
{
    static auto& router = *new InputRouter;
    return router;
}

} // namespace

Director& director()
{
    static auto& instance = *new Director;
    return instance;
}

Size Director::getWindowSize() const
{
    if (!view || !(view->pixels.width > 0))
        return designSize;
    // A view of 750 by 1500 pixels with a design width of 640 shows 1500 * 640 / 750 = 1280 units
    // of height.
    return {designSize.width, view->pixels.height * designSize.width / view->pixels.width};
}

void Director::update(float seconds)
{
    if (paused)
        return;
    scheduler().advance(seconds);
    http::deliverAnswers();
    actionRunner().update(seconds);
    scheduler().fire({this, &Director::layOutNow});
    if (nextScene)
        switchScene();
    layOutNow();
    drainAutoreleasePool();
}

void Director::switchScene()
{
    // Emptied before the scenes are told, so that a scene requested from onExit or onEnter waits
    // for the next frame's switch.
    const Ref<Scene> incoming = std::exchange(nextScene, nullptr);
    if (runningScene) {
        runningScene->onExit();
        runningScene->stopSubtree();
        runningScene->keepForFrame();
    }
    runningScene = incoming;
    if (runningScene)
        runningScene->onEnter();
}

void Director::draw(Renderer& renderer)
{
    layOutNow();
    if (runningScene)
        runningScene->visit(renderer, {});
}

void Director::touch(TouchPhase phase, Vec2 location)
{
    layOutNow();
    input().touch(runningScene, phase, location);
}

void Director::pressKey(int code)
{
    if (runningScene)
        InputRouter::pressKey(*runningScene, code);
}

void Director::layOutSoon(Node& owner, Callback<> task)
{
    layouts.emplace_back(&owner, std::move(task));
}

// Each pass takes the whole queue away first, so a task can queue another without disturbing the
// loop.
void Director::layOutNow()
{
    // Laying one view out can unsettle another.
    while (!layouts.empty())
        for (const auto& [owner, task] : std::exchange(layouts, {}))
            task();
}

void Director::reset()
{
    nextScene = nullptr;
    switchScene();
    input().reset();
    actionRunner().clear();
    scheduler().clear();
    *this = {};
    drainAutoreleasePool();
}

} // namespace engine
