#pragma once

#include "engine/render/Renderer.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// SDL's video subsystem, for as long as this lives. Throws std::runtime_error when it cannot be had.
class Video {
public:
    enum class Output { Display, Offscreen };

    explicit Video(Output output);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

/// A window, shown or not, with its OpenGL ES 2 context and the renderer that draws on it.
class GlSurface {
public:
    /// Hidden at first. Throws std::runtime_error, with a sentence for the player, when it cannot be made.
    GlSurface(Video::Output output, const std::string& title, Size size);

    SDL_Window* getWindow() const { return window.get(); }
    Renderer& getRenderer() { return *renderer; }
    /// Draws the running scene into that part of the surface, in pixels.
    void drawStage(const Rect& viewport);

private:
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<Renderer> renderer;
};

} // namespace engine
