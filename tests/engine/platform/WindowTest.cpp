/*
 * Drives real windows on SDL's offscreen video driver by pushing input events into SDL's queue and
 * running the window until it meets a quit event. A witness, which is both the application and a
 * text field, writes what reaches it into one string, so a single comparison checks what was
 * delivered and in what order. The last tests cover a start without a display and sounds that
 * cannot be played.
 */
#include "engine/platform/Window.h"
#include "engine/platform/TextInput.h"
#include "tests/engine/ResourceTest.h"

#include <SDL.h>

using namespace engine;

namespace {

/// Notes what the window tells it, as the application and as a text field.
struct Witness final : Application, TextReceiver {
    bool onLaunch() override { return true; }
    void onBackground() override { trace += "background "; }
    void onForeground() override { trace += "foreground "; }

    void insertText(std::string_view text) override { trace += std::string(text) + " "; }
    void deleteBackward() override { trace += "delete "; }
    void setComposition(std::string_view) override {}
    void onFocusLost() override { trace += "blur "; }
    Rect getInputArea() const override { return {}; }

    std::string trace;
};

class Windows : public ResourceTest {
protected:
    Windows()
    {
        // SDL reads these when it starts up, so they are set before a test makes its window.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~Windows() override { unsetenv("SDL_VIDEODRIVER"); }

    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void press(SDL_Keycode key) { send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); }
    static void click(Uint32 type, int x, int y)
    {
        send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    static void change(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    // Queues the quit behind the events a test has sent, so run() works through those first and
    // then returns. Events sent after this call would come too late for the trace.
    std::string play(Window& window)
    {
        send({.type = SDL_QUIT});
        EXPECT_TRUE(window.run(witness));
        return witness.trace;
    }

    Witness witness;
};

TEST_F(Windows, TheMouseIsAFingerAndMinimisingCancelsIt)
{
    Window window("", Size{160, 284});
    const auto note = [this](const char* phase) {
        return [=, this](const Touch& touch) {
            witness.trace += format("%s(%g,%g) ", phase, touch.location.x, touch.location.y);
        };
    };
    scene->listenToTouches({.moved = note("moved"), .ended = note("ended"), .cancelled = note("cancelled")});

    // No button is down yet, so this movement is no touch and leaves nothing in the trace.
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}});
    click(SDL_MOUSEBUTTONDOWN, 0, 0);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 4}});
    click(SDL_MOUSEBUTTONUP, 160, 284);
    click(SDL_MOUSEBUTTONDOWN, 80, 142);
    change(SDL_WINDOWEVENT_MINIMIZED);
    change(SDL_WINDOWEVENT_RESTORED);
    // Minimising has already cancelled the touch, so this release ends nothing.
    click(SDL_MOUSEBUTTONUP, 80, 142);
    // The window's 160 by 284 points show a stage of 640 by 1136, four units to a point with y
    // turned upwards. The point (10,4) becomes (40, 1136 - 16) = (40,1120).
    EXPECT_EQ(play(window), "moved(40,1120) ended(640,0) cancelled(320,568) background foreground ");
}

TEST_F(Windows, OnTheWholeDisplayTheDesignsWidthSpansTheScreenAndItsHeightFollows)
{
    Window window("", Window::WholeDisplay{});
    SDL_DisplayMode display{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
    EXPECT_EQ(director().getView()->pixels, Size(display.w, display.h));
    director().setDesignSize({640, 1136});
    // On a display of 1920 by 1080 this gives 640 * 1080 / 1920 = 360, whatever height the design
    // asked for.
    const float height = 640.f * static_cast<float>(display.h) / static_cast<float>(display.w);
    EXPECT_EQ(director().getWindowSize(), Size(640, height));

    // The screen's corners are the stage's.
    scene->listenToTouches(
        {.moved =
             [&](const Touch& touch) { witness.trace += format("moved(%g,%g) ", touch.location.x, touch.location.y); },
         .ended =
             [&](const Touch& touch) {
                 witness.trace += format("ended(%g,%g) ", touch.location.x, touch.location.y);
             }});
    click(SDL_MOUSEBUTTONDOWN, display.w / 2, display.h / 2);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 0, .y = 0}});
    click(SDL_MOUSEBUTTONUP, display.w, display.h);
    EXPECT_EQ(play(window), format("moved(0,%g) ended(640,0) ", height));
}

TEST_F(Windows, KeysGoToTheInputMethodThenTheFieldThenTheGame)
{
    Window window("", Size{160, 284});
    scene->listenToKeys([this](int code) { witness.trace += format("key%d", code); });
    textInput::focus(&witness);

    send({.edit = {.type = SDL_TEXTEDITING, .text = "lan"}});
    // While "lan" is being composed, Backspace belongs to the input method and the field hears
    // nothing. The one after the finished text deletes.
    press(SDLK_BACKSPACE);
    send({.text = {.type = SDL_TEXTINPUT, .text = "篮"}});
    press(SDLK_BACKSPACE);
    // The first Escape takes the focus from the field, and the second, with no field left, goes to
    // the game as key 6.
    press(SDLK_ESCAPE);
    press(SDLK_ESCAPE);
    EXPECT_EQ(play(window), "篮 delete blur key6");
}

TEST_F(Windows, PastingTakesTheClipboardsFirstLine)
{
    Window window("", Size{160, 284});
    textInput::focus(&witness);
    SDL_SetClipboardText("礼包码\r\nmore");
    // Without Ctrl the key pastes nothing; text is expected from text events.
    press(SDLK_v);
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    // The line ends before the "\r", so no stray control character is pasted.
    EXPECT_EQ(play(window), "礼包码 ");
}

TEST_F(Windows, WithNoDisplayItRefusesToRunUnseen)
{
    // The fixture has chosen the offscreen driver, which would need no display, so that choice is
    // withdrawn as well.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY"})
        unsetenv(variable);
    setenv("WAYLAND_DISPLAY", "/nonexistent", 1);
    EXPECT_THROW(Window(""), std::runtime_error);
}

TEST_F(Windows, TheSoundOpensAfterTheFirstFrameAndStartsTheMusicAskedForBefore)
{
    write("noise.mp3", "not music");
    Window window("", Size{160, 284});
    audio::playMusic("noise.mp3", true);
    // The track is just remembered at this point, since no device is open to find it unreadable.
    EXPECT_EQ(warnings, 0);
    play(window);
    // The device tried the track.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(audio::state().music, "noise.mp3");
}

TEST_F(Windows, BadSoundsAreSilentAndWarnOnce)
{
    audio::openDevice();
    write("noise.wav", "RIFF....WAVE");
    write("noise.mp3", "not music");
    for (int again = 0; again < 2; ++again) {
        audio::playEffect("noise.wav");
        audio::playMusic("noise.mp3", true);
    }
    audio::playEffect("absent.wav");
    // Two files that cannot be decoded make two warnings, although both are played twice. The
    // absent effect adds none, yet the state still names it.
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(audio::state().effects.back(), "absent.wav");
}

} // namespace
