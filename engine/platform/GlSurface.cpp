/*
 * Starts SDL's video, then makes a hidden window, an OpenGL ES 2 context and a renderer, each
 * needing the one before it. The members are declared in that order, so they are destroyed in
 * reverse, even when the constructor throws halfway. Drawing does not present the frame: the
 * caller swaps the buffers or reads them.
 */
#include "engine/platform/GlSurface.h"

#include "engine/base/Strings.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

/// With no display, SDL silently falls back on a driver that shows nothing.
bool fellBackOnNothing()
{
    // The name is null until video has started, and a string_view cannot be made from null, so
    // call this only after that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A driver named in the environment is a choice, not a fallback: with SDL_VIDEODRIVER=dummy,
    // "dummy" is accepted.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked);
}

} // namespace

Video::Video(Output output)
{
    const bool offscreen = output == Output::Offscreen;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The override beats SDL_VIDEODRIVER in the environment. The reset after the start keeps a
    // later Video in this process from inheriting it.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    if (started && (offscreen || !fellBackOnNothing()))
        return;
    // The destructor does not run when the constructor throws, so the subsystem is given back
    // here.
    if (started)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(offscreen ? "There is no way to draw off screen on this system."
                                       : "There is no display to open a window on.");
}

Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(Video::Output output, const std::string& title, Size size)
    : video(output), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext)
{
    // SDL chooses the pixel format while it makes the window, so the attributes must be set before
    // that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, truncateToInt(size.width),
                         truncateToInt(size.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    // Without a window the context stays null too, so this one test covers both failures.
    if (!context)
        throw std::runtime_error(format("OpenGL ES 2 is not available (%s).", SDL_GetError()));
    renderer.emplace();
}

void GlSurface::drawStage(const Rect& viewport)
{
    renderer->beginFrame(windowSize(), viewport);
    director().draw(*renderer);
    renderer->endFrame();
}

} // namespace engine
