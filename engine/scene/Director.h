// The frame loop's conductor: which scene runs, how large the stage is, and what happens in a frame.
#pragma once

#include "engine/scene/Layer.h"

#include <optional>
#include <string>

namespace engine {

/// The surface that the game is shown on, as far as the game knows it.
struct View {
    std::string title;
    Size pixels{640, 1136};
};

class Director {
public:
    /// Null until the host, or else the game, has provided one.
    const View* getView() const { return view ? &*view : nullptr; }
    void setView(View value) { view = std::move(value); }
    /// The width always spans the view; the visible height follows the view's shape.
    void setDesignSize(Size value) { designSize = value; }
    Size getWindowSize() const;

    Scene* getRunningScene() const { return runningScene; }
    /// Takes effect at the end of the frame. The first scene is started the same way.
    void replaceScene(Scene* scene) { nextScene = scene; }

    /// While paused, frames do nothing: no answer, timer or action advances.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// Asks the host to end the application after this frame.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    // For the host.

    /// One frame, without drawing: answers, actions, timers, then the scene change and the autorelease pool.
    void update(float seconds);
    void draw(Renderer& renderer);
    void touch(TouchPhase phase, Vec2 location);
    void pressKey(int code);
    /// Takes the scene off stage and drops all that is pending, ready for another launch.
    void reset();

    // For widgets.

    /// Runs the task before the next timer, touch or draw. The owner is kept alive until then.
    void layOutSoon(Node& owner, Callback<> task);
    void layOutNow();

private:
    void switchScene();

    std::optional<View> view;
    Size designSize{640, 1136};
    Ref<Scene> runningScene;
    Ref<Scene> nextScene;
    std::vector<std::pair<Ref<Node>, Callback<>>> layouts;
    bool paused = false;
    bool ended = false;
};

Director& director();

/// The visible area, in design units; its origin is (0, 0).
inline Size windowSize()
{
    return director().getWindowSize();
}
inline Scene* runningScene()
{
    return director().getRunningScene();
}

} // namespace engine
