#pragma once

#include "engine/platform/Offscreen.h"
#include "tests/support/HeadlessGame.h"

namespace bench {

/// The real game against the practice server, signed in as a veteran and on the home screen, drawn off screen by the
/// real renderer.
class Game {
public:
    static constexpr engine::Size kPhone{640, 1136};

    struct Setup {
        /// The role gets more player cards, of every kind in turn, until it has this many.
        int cards = 0;
        /// The surface. The game lays itself out for a phone whatever this is.
        engine::Size pixels = kPhone;
        /// Stops on the login screen, with the server chosen, for the benchmark to enter.
        bool staysOutside = false;
    };

    explicit Game(const Setup& setup);

    drive::Driver& getDriver() { return game.getDriver(); }
    engine::Offscreen& getScreen() { return screen; }
    practice::PracticeServer& getServer() { return *game.getLaunch().getPracticeServer(); }

    /// From the login screen's enter button, as far as the home screen's first frame. Gives the seconds it took.
    double enter();
    /// Waits for the target, taps it, and lets what that opens load and arrive.
    void tap(const drive::Target& target);
    /// Lets game time pass, drawing only often enough for everything shown to reach the GPU.
    void wait(float seconds);
    /// The server answers a sign-in of no more than some twenty thousand cards within the size that the game accepts,
    /// so the store gets the rest, up to so many, as copies of those, outside the team.
    static void growCollection(std::size_t cards);

private:
    void createVeteran(int cards);

    engine::Offscreen screen;
    drive::HeadlessGame game;
};

} // namespace bench
