/*
 * Describes each stunt as a list of copies with a start, a wait and a flight, and picks the list
 * for a picture number. The builders only compute descriptions from the window size; nothing is
 * created or run here. Waits all count from the start of the stunt, so a copy's wait plus the
 * length of its flight is the moment it ends. The main copy must end last, as the stunt is over
 * when its flight is; changing a wait or a duration means checking that sum against the main
 * copy's.
 */
#include "Classes/match/Stunts.h"

#include <algorithm>

using namespace engine;

namespace stunt {
namespace {

// Three echoes sweep to the left; then the card slides in after them.
std::vector<Copy> sweep(Size window)
{
    // Each echo flies for 0.3 s and the next sets off after 0.25 s, so they overlap slightly. The
    // last one ends at 0.5 + 0.3 = 0.8 s.
    const auto echo = [&](float scale, float wait) {
        return Copy{.start = {800, window.height / 2},
                    .scale = scale,
                    .opacity = 153,
                    .wait = wait,
                    .hidden = true,
                    .flight = moveBy(0.3f, {-1.2f * window.width, 0})};
    };
    // The main copy starts at 0.75 s, just before the last echo is done. It goes from x 600 to
    // 300, drifts to 200 and fades out on the way to 0, ending at 0.75 + 1.3 = 2.05 s.
    return {echo(0.56f, 0),
            echo(0.63f, 0.25f),
            echo(0.7f, 0.5f),
            {.start = {600, window.height / 2},
             .wait = 0.75f,
             .hidden = true,
             .main = true,
             .flight = sequence(moveBy(0.3f, {-300, 0}), moveBy(0.7f, {-100, 0}),
                                parallel(moveBy(0.3f, {-200, 0}), fadeOut(0.3f)))}};
}

// Three mirrored copies dash to the right; the card comes back from there with two echoes.
std::vector<Copy> crossover(Size window)
{
    const Vec2 rightEdge{window.width, window.height / 2};
    // The path runs from 100 left of the window to 100 beyond its right edge, hence the width plus
    // 200.
    const auto dash = [&](int opacity, float wait) {
        return Copy{.start = {-100, rightEdge.y},
                    .scale = 0.7f,
                    .opacity = opacity,
                    .wait = wait,
                    .hidden = true,
                    .mirrored = true,
                    .flight = moveBy(0.5f, {window.width + 200, 0})};
    };
    // These follow the main copy along its path from the same edge, but stop after 360 and have
    // lower orders, so they lie behind it.
    const auto echo = [&](int order, float wait) {
        return Copy{.start = rightEdge,
                    .opacity = 128,
                    .order = order,
                    .wait = wait,
                    .hidden = true,
                    .flight = moveBy(0.5f, {-360, 0})};
    };
    // The opaque dash has no wait and leads; the two half-transparent ones trail it by 0.1 and 0.2
    // s. The main copy starts at 0.5 s, just as the leader's flight ends, and finishes at 0.5 +
    // 1.6 = 2.1 s, well after the last echo at 1.3 s.
    return {dash(128, 0.1f),
            dash(128, 0.2f),
            dash(255, 0),
            {.start = rightEdge,
             .order = 6,
             .wait = 0.5f,
             .hidden = true,
             .main = true,
             .flight = sequence(moveBy(0.6f, {-400, 0}), moveBy(0.7f, {-100, 0}),
                                parallel(moveBy(0.3f, {-200, 0}), scaleTo(0.3f, 1.34f), fadeOut(0.3f)))},
            echo(5, 0.7f),
            echo(4, 0.8f)};
}

// Three large echoes close in on the rising card, which then falls away to the right.
std::vector<Copy> fadeaway(Size window)
{
    // Opacity 0 keeps an echo unseen while it waits, so it needs no hidden flag; it then fades in
    // as it shrinks from 1.7 to normal size. The target is a fixed point near the path of the main
    // copy.
    const auto echo = [&](Vec2 start, int order, float wait, float seconds) {
        return Copy{.start = start,
                    .scale = 1.7f,
                    .opacity = 0,
                    .order = order,
                    .wait = wait,
                    .flight = parallel(moveTo(seconds, window.centre() + Vec2{100, -50}), fadeIn(seconds),
                                       scaleTo(seconds, 1))};
    };
    // The main copy has no wait and ends at 0.5 + 0.9 + 0.4 + 0.3 = 2.1 s. Its second move takes
    // it to 105 right of the centre. The first two echoes start apart but both arrive at 1.3 s
    // (0.2 + 1.1 and 0.4 + 0.9), the third at 1.0 s.
    return {{.start = {200, -200},
             .scale = 0.73f,
             .order = 7,
             .main = true,
             .flight = sequence(parallel(moveTo(0.5f, window.centre() + Vec2{80, -100}), scaleTo(0.5f, 1)),
                                moveBy(0.9f, {25, 100}), parallel(moveBy(0.4f, {50, -50}), fadeTo(0.4f, 170)),
                                parallel(moveBy(0.3f, {100, -100}), fadeOut(0.3f)))},
            echo({640, 0}, 6, 0.2f, 1.1f),
            echo({0, 0}, 5, 0.4f, 0.9f),
            echo({640, 0}, 4, 0.4f, 0.6f)};
}

// The card alone rises, hangs in the air, pulses and blows up.
std::vector<Copy> hangTime(Size window)
{
    // The height 400 is absolute, whatever the window's height. The card gets there at 0.5 s,
    // drifts up to 500 by 1.6 s, dips to 0.95 and back by 1.8 s, and is gone at 2.1 s.
    return {
        {.start = {window.width / 2, -240},
         .scale = 0.64f,
         .main = true,
         .flight = sequence(parallel(moveTo(0.5f, {window.width / 2, 400}), scaleTo(0.5f, 1)), moveBy(1.1f, {0, 100}),
                            scaleTo(0.1f, 0.95f), scaleTo(0.1f, 1), parallel(scaleTo(0.3f, 2.3f), fadeOut(0.3f)))}};
}

// The rising card throws eight echoes to the left and right edges in turn.
std::vector<Copy> scatter(Size window)
{
    const Vec2 below{window.width / 2, -240};
    const Vec2 left{0, window.height / 2};
    const Vec2 right{window.width, window.height / 2};
    // An echo flies for 0.4 s and the next starts 0.2 s after it, so two are under way at a time.
    const auto echo = [&](int order, float wait, Vec2 target) {
        return Copy{.start = window.centre() - Vec2{0, 250},
                    .order = order,
                    .wait = wait,
                    .hidden = true,
                    .flight = parallel(moveTo(0.4f, target), fadeOut(0.4f))};
    };
    // The first echo is written out because it starts below the window with the card's own scale;
    // the others start from a point 250 under the centre. Orders fall from 12, so each later echo
    // lies behind the earlier ones. The last echo ends at 1.6 + 0.4 = 2.0 s, the card at 2.1 s.
    return {{.start = below,
             .scale = 0.7f,
             .order = 12,
             .main = true,
             .flight = sequence(parallel(moveBy(0.9f, {0, 640}), scaleTo(0.9f, 1)), moveBy(0.9f, {0, 240}),
                                parallel(moveBy(0.3f, {0, -300}), scaleTo(0.3f, 0.923f), fadeOut(0.3f)))},
            {.start = below,
             .scale = 0.7f,
             .order = 11,
             .wait = 0.2f,
             .hidden = true,
             .flight = parallel(moveTo(0.4f, left), fadeOut(0.4f), scaleTo(0.4f, 1))},
            echo(10, 0.4f, right),
            echo(9, 0.6f, left),
            echo(8, 0.8f, right),
            echo(7, 1, left),
            echo(6, 1.2f, right),
            echo(5, 1.4f, left),
            echo(4, 1.6f, right)};
}

// Eight echoes shoot up in two columns beside the rising card.
std::vector<Copy> liftOff(Size window)
{
    const float left = 200;
    const float right = window.width - 160;
    // Each echo climbs from y -360 to 600, growing and fading as it goes. A longer duration makes
    // a slower climb, as for the one that takes 0.7 s.
    const auto echo = [](float x, int order, float wait, float seconds = 0.6f) {
        return Copy{.start = {x, -360},
                    .scale = 0.68f,
                    .order = order,
                    .wait = wait,
                    .hidden = true,
                    .flight = parallel(scaleTo(seconds, 1), moveBy(seconds, {0, 960}), fadeOut(seconds))};
    };
    // The card waits 0.4 s without being hidden, at y -200, then rises through 400 and 520 to 920
    // and ends at 2.1 s. The last echo ends at 1.4 + 0.6 = 2.0 s. Orders follow the list, not the
    // launch times: the echo of order 8 leaves at 0.8 s, that of order 7 at 0.6 s.
    return {{.start = {window.width / 2 + 60, -200},
             .scale = 0.65f,
             .order = 12,
             .wait = 0.4f,
             .main = true,
             .flight = sequence(parallel(moveBy(0.7f, {0, 600}), scaleTo(0.7f, 1)), moveBy(0.4f, {0, 120}),
                                parallel(fadeOut(0.6f), moveBy(0.6f, {0, 400})))},
            echo(left, 11, 0),
            echo(right, 10, 0.2f),
            echo(right, 9, 0.5f),
            echo(left, 8, 0.8f),
            echo(left, 7, 0.6f),
            echo(right, 6, 0.8f, 0.7f),
            echo(right, 5, 1.1f),
            echo(left, 4, 1.4f)};
}

/// The first serves every picture that no other names.
const Style kStyles[]{
    {"showHVStyle", sweep, {}},
    {"showNRWStyle", crossover, {11, 12, 16, 17, 22, 29, 35, 41, 43, 47}},
    {"showKHStyle", fadeaway, {2, 6, 13, 14, 19, 23, 27, 36, 37, 39, 45, 50, 51, 52}},
    {"showQFStyle", hangTime, {15, 18, 20, 24, 25, 26, 30}},
    {"showBX1Style", scatter, {31}},
    {"showBX2Style", liftOff, {32, 42, 44, 46}},
};

} // namespace

// The returned reference points into the static table, so it stays valid.
const Style& styleFor(int picture)
{
    // The first row has no pictures and can't match here; it is reached only through the fallback,
    // so it must stay first. Picture 31 gives scatter, while 1 is in no list and gives sweep.
    for (const Style& style : kStyles)
        if (std::ranges::count(style.pictures, picture) > 0)
            return style;
    return kStyles[0];
}

} // namespace stunt
