// The desktop window and its frame loop. The mouse is the finger, Esc is the back key, minimised is the background.
#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace engine {

class Application;
class GlSurface;

class Window {
public:
    /// Opens the window and gives the director its view; the audio device opens after the first frame. Without a size
    /// it takes the largest phone shape that fits the desktop. Throws std::runtime_error, whose text is one sentence
    /// for the player, when there is no display or no OpenGL ES 2.
    explicit Window(const std::string& title, std::optional<Size> size = std::nullopt);
    /// The whole display, as a phone gives it to its game.
    struct WholeDisplay {};
    /// The view takes the display's shape, so that the design's width spans the screen and its height follows.
    Window(const std::string& title, WholeDisplay);
    ~Window();

    /// Launches the application and runs frames until it ends or the window is closed. False when it did not launch.
    bool run(Application& application);

private:
    void handle(const SDL_Event& event, Application& application);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setInBackground(bool value, Application& application);
    void followTextInput();
    void draw();
    /// Where the stage lies in an area of that size: as large as fits, centred.
    Rect stageIn(Size area) const;
    /// To the window's own coordinates, in which y runs down.
    Affine stageToWindow() const;
    Vec2 toStage(int x, int y) const { return stageToWindow().inverse().apply({x, y}); }

    std::unique_ptr<GlSurface> surface;
    std::optional<Vec2> finger;
    bool composing = false;
    bool inBackground = false;
    bool closed = false;
    bool soundToOpen = true;
};

} // namespace engine
