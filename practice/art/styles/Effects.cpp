// Light and motion. In a sheet these styles move by themselves; in a single picture they show one moment.
#include "practice/art/styles/Pictograms.h"
#include "practice/art/styles/Style.h"

namespace art {
namespace {

// Tells the frames of a sheet apart, for styles that flicker.
int flicker(const Brush& b)
{
    // Phase 0.25 with number 3 gives 249 + 3 = 252. The result seeds noise(), so frames with
    // different values get different patterns, and drawing the same frame again gives the same
    // one.
    return static_cast<int>(b.phase * 997) + b.layer.number.value_or(0);
}

// The star is white whatever the colour; it takes over the colour's alpha, so that a faded spark
// fades as a whole.
void drawSpark(Canvas& canvas, Point at, double size, Colour colour)
{
    drawGlow(canvas, Box::around(at, size * 2, size * 2), colour);
    canvas.star(at, 4, size, size * 0.16).fill(kWhite.faded(colour.a));
}

void glow(const Brush& b)
{
    drawGlow(b.canvas, b.box, b.layer.colour(kGold));
}

void rays(const Brush& b)
{
    const Colour colour = b.layer.colour(kGold);
    // As phase runs from 0 to 1 the fan turns by a fourteenth of a turn, so a loop closes without
    // a jump as long as the pattern of rays repeats at that angle.
    drawRays(b.canvas, {}, b.box.shortSide() / 2, colour, b.phase * kTurn / 14);
    drawGlow(b.canvas, Box::around({}, b.box.shortSide() * 0.6, b.box.shortSide() * 0.6), colour.lighter(0.5));
}

// Two comets that chase each other round an icon.
void ring(const Brush& b)
{
    constexpr int kTail = 44;
    const Colour colour = b.layer.colour(kGold);
    const Box track = b.box.inset(b.box.shortSide() * 0.1);
    // Dividing a point of the unit circle by its 12-norm pushes it out to a square with rounded
    // corners. On the diagonal, 0.707 / 0.749 = 0.944, which lands at 0.972 of the track's width
    // and height. The even power copes with negative coordinates, and the norm can't be zero on a
    // circle.
    const auto along = [&](double turns) {
        const Point onCircle = polar({}, 1, turns * kTurn);
        const double squared = std::pow(std::pow(onCircle.x, 12) + std::pow(onCircle.y, 12), 1.0 / 12);
        return track.at(0.5 + onCircle.x / squared / 2, 0.5 + onCircle.y / squared / 2);
    };
    // The comets start half a lap apart and cover half a lap per phase, so at phase 1 each is
    // where the other began and the loop closes.
    for (const double start : {0.0, 0.5}) {
        const double head = start + b.phase / 2, size = b.box.shortSide() * 0.1;
        // Counts down so that the faint far end is painted first and the bright part near the head
        // lies on top. The tail spans 44 * 0.007 = 0.31 laps, less than the half lap to the other
        // comet.
        for (int i = kTail; i > 0; --i) {
            const double strength = 1 - 1.0 * i / kTail;
            drawGlow(b.canvas, Box::around(along(head - i * 0.007), size * (0.6 + strength), size * (0.6 + strength)),
                     colour.lighter(strength * 0.6).faded(strength));
        }
        drawSpark(b.canvas, along(head), size, colour);
    }
}

void burst(const Brush& b)
{
    const Colour colour = b.layer.colour(kOrange);
    // The root makes the blast grow fast and then slow down: 0.35 of the half side at time 0, 0.66
    // at 0.25 and 0.97 at 1. Strength does the opposite, holding 0.78 at half time and dropping to
    // 0.1 at the end.
    const double radius = b.box.shortSide() / 2 * (0.35 + 0.62 * std::sqrt(b.time)),
                 strength = 1 - b.time * b.time * 0.9;
    drawGlow(b.canvas, Box::around({}, 2 * radius, 2 * radius), colour.faded(strength));
    b.canvas.star({}, 11, radius, radius * 0.42)
        .fill(
            Paint::radial({}, radius, {kWhite.faded(strength), colour.lighter(0.5).faded(strength), colour.faded(0)}));
    // The ring thins from 0.11 to 0.01 of the radius; the 1.1 keeps its width above zero at time
    // 1.
    b.canvas.circle({}, radius * 0.88).stroke(colour.lighter(0.6).faded(strength * 0.8), radius * 0.1 * (1.1 - b.time));
}

void shards(const Brush& b)
{
    const Colour colour = b.layer.colour(kSilver);
    const double reach = b.box.shortSide() / 2;
    for (int i = 0; i < 22; ++i) {
        // The noise depends on i and not on time, so each shard keeps its own course from frame to
        // frame while the time factor carries it outwards.
        const Point at = polar({}, reach * (0.25 + 0.6 * b.time) * (0.3 + 0.7 * noise(1, i)), kTurn * i / 22);
        b.canvas.transformed(at, {reach / 90, reach / 90}, i + b.time * 5, [&] {
            b.canvas.path("M-9 -6 11 -3 -2 10Z").fill(colour.lighter(noise(2, i) * 0.7).faded(1 - b.time * 0.85));
        });
    }
}

// Along the longer side of its box.
void lightning(const Brush& b)
{
    constexpr int kJoints = 11;
    const Colour colour = b.layer.colour(kCyan);
    for (int bolt = 0; bolt < 2; ++bolt) {
        std::vector<Point> joints;
        for (int i = 0; i <= kJoints; ++i) {
            // The sine is zero at the first and last joint, so both bolts start and end on the
            // centre line and stray most in the middle.
            const double along = 0.05 + 0.9 * i / kJoints,
                         aside = 0.5 + (noise(flicker(b) + bolt, i) - 0.5) * 0.7 * std::sin(kTurn / 2 * i / kJoints);
            joints.push_back(b.box.w > b.box.h ? b.box.at(along, aside) : b.box.at(aside, along));
        }
        // Widest first: a faint halo, the colour, then a white core. The second bolt is thinner,
        // with 9, 4 and 1.5 against 16, 7 and 3.
        b.canvas.line(joints).stroke(colour.faded(0.25), 16 - 7 * bolt);
        b.canvas.line(joints).stroke(colour, 7 - 3 * bolt);
        b.canvas.line(joints).stroke(kWhite, 3 - 1.5 * bolt);
    }
}

void sparkle(const Brush& b)
{
    // The inset equals the largest size a spark can have, which keeps the points of the stars
    // within the box.
    const Box field = b.box.inset(b.box.shortSide() * 0.12);
    for (int i = 0; i < b.layer.number.value_or(10); ++i) {
        // The absolute value makes the twinkle repeat after one phase, although the sine has gone
        // just half a turn. With noise 0.5 it is 1 at phase 0, 0 at 0.5 and 1 again at phase 1.
        const double twinkle = std::abs(std::sin((b.phase + noise(3, i)) * kTurn / 2));
        drawSpark(b.canvas, field.at(noise(8, i), noise(9, i)), std::min(26.0, b.box.shortSide() * 0.12) * twinkle,
                  b.layer.colour(kGold));
    }
}

// Streaks along the longer side of its box.
void speed(const Brush& b)
{
    const Colour colour = b.layer.colour(kWhite);
    const bool wide = b.box.w > b.box.h;
    // Streaks are centred anywhere in the box and may reach past its edges, hence the clip.
    b.canvas.rect(b.box).clip([&] {
        for (int i = 0; i < 26; ++i) {
            // Positions are drawn anew for each flicker value, while length, width and opacity
            // follow from i alone.
            const Point at = b.box.at(noise(flicker(b), i), noise(flicker(b) + 1, i));
            const double length = std::max(b.box.w, b.box.h) * (0.15 + noise(2, i) * 0.35),
                         width = 1.5 + noise(3, i) * 4;
            b.canvas.ellipse(Box::around(at, wide ? length : width, wide ? width : length))
                .fill(colour.faded(0.3 + noise(4, i) * 0.5));
        }
    });
}

void fire(const Brush& b)
{
    const Colour colour = b.layer.colour(kOrange);
    for (int i = 0; i < 60; ++i) {
        // Each glow runs through the same life with its own offset: phase 0.9 and noise 0.3 wrap
        // to age 0.2. With age it shrinks, rises and closes in on the middle, which gives the
        // flame its tip.
        const double age = std::fmod(b.phase + noise(1, i), 1.0), size = b.box.shortSide() * 0.5 * (1 - age * 0.8);
        const Point at = b.box.at(0.5 + (noise(2, i) - 0.5) * 0.5 * (1 - age), 0.74 - age * 0.66);
        drawGlow(b.canvas, Box::around(at, size, size),
                 kGold.lighter(0.5).mixed(colour, std::min(1.0, age * 2.2)).faded(1 - age * 0.6));
    }
}

// The layer's pictogram, or a ball, bouncing on the spot.
void bounce(const Brush& b)
{
    // A parabola: 0 at phase 0 and 1, 1 at phase 0.5. The squash applies near the floor, for about
    // the first and last 2.6% of the bounce.
    const double height = 4 * b.phase * (1 - b.phase), side = b.box.shortSide() * 0.5, squash = height < 0.1 ? 0.85 : 1;
    const double floor = b.box.at(0, 0.92).y;
    drawGlow(b.canvas, Box::around({0, floor}, side * (1.3 - height * 0.5), side * 0.26), kBlack.faded(0.6));
    // Half the squashed height keeps the underside on the floor while the shape is flattened. At
    // full height the top edge is 0.02 of the box below its upper edge. The ball rolls half a
    // turn; a pictogram stays upright.
    b.canvas.transformed({0, floor - side * squash / 2 - height * (b.box.h * 0.9 - side)}, {1 / squash, squash},
                         b.layer.pictogram.empty() ? b.phase * kTurn / 2 : 0, [&] {
                             drawPictogram(b.canvas, b.layer.pictogram.empty() ? "ball" : b.layer.pictogram,
                                           Box::around({}, side, side));
                         });
}

// A chest that shakes and then springs open.
void unbox(const Brush& b)
{
    const bool open = b.time > 0.5;
    const double side = b.box.shortSide();
    if (open)
        drawRays(b.canvas, {}, side * b.time / 2, kGold, b.time);
    // The shaking swings about three times before the chest opens at half time.
    b.canvas.transformed({}, {1, 1}, open ? 0 : 0.12 * std::sin(b.time * 40), [&] {
        drawPictogram(b.canvas, open ? "openbox" : "box", Box::around({}, side * 0.55, side * 0.55),
                      b.layer.colour(kOrange));
    });
    if (open)
        sparkle(b);
}

// A scoreboard tile. Number 4d shows the digit d at rest, 4d + 1 and 4d + 2 flip, and 4d + 3 shows the next digit.
void flap(const Brush& b)
{
    const int number = b.layer.number.value_or(0), step = number % 4;
    const Colour colour = b.layer.colour(kNight);
    b.canvas.rect(b.box.inset(2), 7).fill(Paint::lit(b.box, colour), kSteel, 1.5);
    b.canvas.transformed({}, {1, step == 1 || step == 2 ? 0.45 : 1}, 0, [&] {
        // The digit changes between the two squashed steps, where the jump shows least: 29 gives
        // 7, 30 gives 8. After 9 comes 0, as 39 gives 10 % 10.
        b.write(std::to_string((number + 2) / 4 % 10), b.box, {.size = b.box.h * 0.8, .ink = kGold, .shaded = true});
    });
    b.canvas.rect({b.box.x + 2, -0.5, b.box.w - 4, 1}).fill(kBlack.faded(0.45));
}

constexpr Style kStyles[]{{"glow", glow},     {"rays", rays},           {"ring", ring},       {"burst", burst},
                          {"shards", shards}, {"lightning", lightning}, {"sparkle", sparkle}, {"speed", speed},
                          {"fire", fire},     {"bounce", bounce},       {"unbox", unbox},     {"flap", flap}};

} // namespace

std::span<const Style> effectStyles()
{
    return kStyles;
}

} // namespace art
