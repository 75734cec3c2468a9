/*
 * Hosts the game in a desktop window. Each pass of the loop updates the director, matches SDL's
 * text input to the focus, draws, waits out the frame and then handles the events, which thus take
 * effect in the next update. The left mouse button plays the part of a single finger, and keys go
 * to the focused text receiver before the director. While the window is minimized the loop only
 * waits for events.
 */
#include "engine/platform/Window.h"

#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/platform/GlSurface.h"
#include "engine/platform/TextInput.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Size kPhone = View{}.pixels;
constexpr float kShareOfDesktop = 0.92f;
/// The pace when the display does not set a slower one.
constexpr std::chrono::microseconds kShortestFrame{16'000};
/// After a stall, the game goes on from where it stood rather than leaping ahead.
constexpr float kLongestStep = 0.25f;

// Only the height limits the size, and the phone is never enlarged: with 1000 usable units, a
// taller phone than 920 shrinks to 920 and a shorter one keeps its size.
Size largestPhoneOnDesktop()
{
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return kPhone;
    return kPhone * std::min(1.f, kShareOfDesktop * static_cast<float>(desktop.h) / kPhone.height);
}

// The query decides the unit: SDL_GL_GetDrawableSize gives pixels, SDL_GetWindowSize the units of
// mouse events. At least 1 each way, so that no scale comes out as zero.
Size sizeOf(SDL_Window* window, void (*query)(SDL_Window*, int*, int*))
{
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void paste(TextReceiver& receiver)
{
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    const std::string_view text = clipboard ? clipboard.get() : "";
    // Only the first line is pasted: "ab\ncd" inserts "ab". Without a line break the search gives
    // npos, and substr keeps the whole text.
    receiver.insertText(text.substr(0, text.find_first_of("\r\n")));
}

} // namespace

Window::Window(const std::string& title, std::optional<Size> size)
    : surface(std::make_unique<GlSurface>(Video::Output::Display, title, size.value_or(kPhone)))
{
    SDL_Window* window = surface->getWindow();
    // The desktop can be measured only once the surface has started SDL's video, so the window is
    // made at phone size and fitted while still hidden. The view keeps the phone's full size
    // either way.
    if (!size) {
        const Size fitting = largestPhoneOnDesktop();
        SDL_SetWindowSize(window, truncateToInt(fitting.width), truncateToInt(fitting.height));
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_ShowWindow(window);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; followTextInput turns it on when a receiver has the focus.
    SDL_StopTextInput();
    director().setView({title, size.value_or(kPhone)});
}

Window::Window(const std::string& title, WholeDisplay) : Window(title, kPhone)
{
    SDL_Window* window = surface->getWindow();
    SDL_DisplayMode display{};
    // If the display's size is unknown, the phone-sized window from the other constructor stays as
    // it is.
    if (SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0)
        return;
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    director().setView({title, Size(display.w, display.h)});
}

Window::~Window() = default;

// False only when the application refuses to launch; true once the window is closed or the
// director has ended.
bool Window::run(Application& application)
{
    if (!application.onLaunch())
        return false;

    Clock::time_point lastFrame = Clock::now();
    while (!closed && !director().hasEnded()) {
        SDL_Event event;
        if (inBackground) {
            if (SDL_WaitEvent(&event))
                handle(event, application);
            // Restarting the clock keeps the time spent minimized out of the next step.
            lastFrame = Clock::now();
            continue;
        }

        const Clock::time_point now = Clock::now();
        director().update(std::min(std::chrono::duration<float>(now - lastFrame).count(), kLongestStep));
        lastFrame = now;
        followTextInput();
        draw();
        // Loading the sound library takes as long as drawing the first frame, so the device opens once it shows.
        // The music that the first screen asked for starts then.
        if (soundToOpen && !director().hasEnded()) {
            soundToOpen = false;
            audio::openDevice();
        }
        // Counted from the frame's start: after 5 ms of work it sleeps about 11, and when the
        // display's swap has already taken 20 it does not sleep at all.
        std::this_thread::sleep_until(now + kShortestFrame);
        while (SDL_PollEvent(&event))
            handle(event, application);
    }
    return true;
}

void Window::handle(const SDL_Event& event, Application& application)
{
    TextReceiver* receiver = textInput::focused();
    switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setInBackground(true, application);
        else if (inBackground && !(SDL_GetWindowFlags(surface->getWindow()) & SDL_WINDOW_MINIMIZED))
            setInBackground(false, application);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event); break;
    case SDL_KEYDOWN: handleKey(event); break;
    case SDL_TEXTINPUT:
        composing = false;
        if (receiver) {
            // The composed text goes before the finished text comes, or the field would show both.
            receiver->setComposition({});
            receiver->insertText(event.text.text);
        }
        break;
    case SDL_TEXTEDITING:
        // An empty text means that the composition is over, which gives the keys back to
        // handleKey.
        composing = receiver && event.edit.text[0] != '\0';
        if (receiver)
            receiver->setComposition(event.edit.text);
        break;
    default: break;
    }
}

// A touch is under way exactly while finger holds a value. It begins only on the stage, not on the
// bars around it, but may move and end anywhere.
void Window::handleMouse(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEMOTION) {
        if (finger) {
            finger = toStage(event.motion.x, event.motion.y);
            director().touch(TouchPhase::Moved, *finger);
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT)
        return;

    const Vec2 location = toStage(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONUP) {
        // A release without a touch is ignored, such as one that follows a cancellation by
        // setInBackground.
        if (std::exchange(finger, std::nullopt))
            director().touch(TouchPhase::Ended, location);
    } else if (!finger && Rect{{}, windowSize()}.contains(location)) {
        finger = location;
        director().touch(TouchPhase::Began, location);
    }
}

void Window::handleKey(const SDL_Event& event)
{
    const SDL_Keycode key = event.key.keysym.sym;
    // Holding the key down counts as one press, so it cannot go back through several screens.
    const bool isBack = (key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat;
    TextReceiver* receiver = textInput::focused();
    if (!receiver) {
        if (isBack)
            director().pressKey(kBackKey);
        return;
    }
    // While the input method composes, the keys are its own.
    if (composing)
        return;

    // With a field focused, these keys only end the input; the director does not hear of the back
    // key.
    if (isBack || key == SDLK_RETURN || key == SDLK_KP_ENTER)
        textInput::focus(nullptr);
    else if (key == SDLK_BACKSPACE)
        receiver->deleteBackward();
    else if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL))
        paste(*receiver);
}

void Window::setInBackground(bool value, Application& application)
{
    // Minimizing twice in a row tells the application once.
    if (std::exchange(inBackground, value) == value)
        return;
    if (!inBackground) {
        application.onForeground();
        return;
    }
    // The touch is cancelled before the application hears of the background, and forgotten, so
    // that no later release ends it again.
    if (const auto lifted = std::exchange(finger, std::nullopt))
        director().touch(TouchPhase::Cancelled, *lifted);
    application.onBackground();
}

// Runs every frame and compares the focus with SDL's state, so whoever moves the focus need not
// know about SDL.
void Window::followTextInput()
{
    const TextReceiver* receiver = textInput::focused();
    if (!receiver) {
        // A composition cut short by losing the focus must not block the keys of the next
        // receiver.
        composing = false;
        if (SDL_IsTextInputActive())
            SDL_StopTextInput();
        return;
    }
    if (SDL_IsTextInputActive())
        return;

    // SDL expects the field in window units, not in stage units or pixels.
    const Rect field = stageToWindow().bounds(receiver->getInputArea());
    const SDL_Rect area{truncateToInt(field.origin.x), truncateToInt(field.origin.y), truncateToInt(field.size.width),
                        truncateToInt(field.size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Window::draw()
{
    // Drawing needs pixels, which outnumber window units on a high-density display.
    surface->drawStage(stageIn(sizeOf(surface->getWindow(), SDL_GL_GetDrawableSize)));
    SDL_GL_SwapWindow(surface->getWindow());
}

// The largest centred rectangle with the stage's proportions: a 320 by 480 stage in a 1000 by 960
// area is scaled by min(3.125, 2) = 2 to 640 by 960, leaving bars of 180 on either side.
Rect Window::stageIn(Size area) const
{
    const Size stage = windowSize();
    return Rect::around(area.centre(), stage * std::min(area.width / stage.width, area.height / stage.height));
}

Affine Window::stageToWindow() const
{
    const Rect stage = stageIn(sizeOf(surface->getWindow(), SDL_GetWindowSize));
    // stageIn keeps the proportions, so the width alone gives the scale for both axes.
    const float scale = stage.size.width / windowSize().width;
    // Stage y grows upward and window y downward, hence the minus: at scale 2, a point 10 higher
    // on the stage has a window y that is 20 less.
    return {{scale, 0}, {0, -scale}, {stage.left(), stage.top()}};
}

} // namespace engine
