// Backgrounds and illustrations: the arena, its floor, the court from above, and street courts.
#include "practice/art/styles/Pictograms.h"
#include "practice/art/styles/Style.h"

namespace art {
namespace {

// Lays columns of boards over the box. Boards stick out past its edges, so callers draw within a
// clip, as scenery provides.
void drawPlanks(Canvas& canvas, Box box, Colour colour)
{
    constexpr double kWidth = 26, kLength = 190;
    int plank = 0;
    // This darker ground shows through the gaps of 0.7 between boards as their seams.
    canvas.rect(box).fill(colour.mixed(kBrown, 0.4));
    for (double x = box.x; x < box.x + box.w; x += kWidth) {
        // Each column starts up to one board length above the box, by an amount that depends on
        // the boards laid so far. That staggers the end joints, which would otherwise line up
        // across the floor.
        for (double y = box.y - noise(3, plank) * kLength; y < box.y + box.h; y += kLength)
            canvas.rect({x, y, kWidth - 0.7, kLength - 0.7}).fill(colour.mixed(kBrown, noise(4, ++plank) * 0.17));
    }
}

void drawVignette(Canvas& canvas, Box box, double strength)
{
    // The radius is half the diagonal, so full strength is reached just at the corners: a box of
    // 300 by 400 has a radius of 250.
    canvas.rect(box).fill(Paint::radial(box.centre(), std::hypot(box.w, box.h) / 2,
                                        {kNight.faded(0), kNight.faded(strength / 5), kNight.faded(strength)}));
}

// A floor that recedes from the viewer, with a centre circle.
void drawFloor(Canvas& canvas, Box floor, Colour colour, Colour paint)
{
    canvas.rect(floor).fill(Paint::down(floor, {colour.darker(0.4), colour, colour.darker(0.25)}));
    // The lines stand 0.04 of the width apart at the far edge and 0.11 at the near one, which
    // gives the perspective. The outermost start at -0.06 and 1.06, so the far edge is covered to
    // its ends; the rest of their length lies outside the floor and needs the clip.
    for (int i = -14; i <= 14; ++i)
        canvas.line({floor.at(0.5 + i * 0.04, 0), floor.at(0.5 + i * 0.11, 1)});
    canvas.stroke(kInk.faded(0.1), 1.2);
    canvas.ellipse(floor.part(0.26, 0.3, 0.48, 0.3)).fill(paint.faded(0.55));
    canvas.ellipse(floor.part(0.26, 0.3, 0.48, 0.3))
        .line({floor.at(0.5, 0.06), floor.at(0.5, 1)})
        .line({floor.at(0, 0.06), floor.at(1, 0.06)})
        .stroke(kWhite.faded(0.55), std::clamp(floor.h / 90, 1.2, 4.0));
}

// Draws rows of spectators from the back to the front. Towards the front they grow and stand out
// more from the haze.
void drawCrowd(Canvas& canvas, Box stands, Colour tone, int seed)
{
    constexpr Colour kClothes[]{kOrange, kSilver, kBlue, kRed, kSteel, kGold};
    int fan = 0;
    // Sizes run from half of this at the back to nearly all of it in front. Stands 150 high give
    // 5, so the first row is 2.5 in size and the next starts 6.75 lower. The lower limit of 3 also
    // keeps the row step above zero, so the loop ends.
    const double largest = std::clamp(stands.h / 30, 3.0, 8.0);
    for (double y = stands.y; y < stands.y + stands.h;) {
        const double near = (y - stands.y) / stands.h, size = largest * (0.5 + near / 2);
        const Colour haze = tone.darker(0.45);
        for (double x = stands.x - noise(seed, fan) * size; x < stands.x + stands.w + size; x += size * 2.9) {
            const double top = y + noise(seed + 1, ++fan) * size, hidden = 0.93 - near * 0.3;
            // The cast picks one of six colours, which relies on noise staying below 1.
            canvas.rect({x - size * 1.2, top + size * 0.7, size * 2.4, size * 3}, size)
                .fill(kClothes[static_cast<int>(noise(seed, fan) * 6)].mixed(haze, hidden));
            canvas.circle({x, top}, size * 0.75).fill(kWood.mixed(haze, hidden));
        }
        y += size * 2.7;
    }
}

void drawFloodlights(Canvas& canvas, Box box, Colour colour)
{
    const double size = std::min(box.w / 9, box.h / 4);
    for (const double x : {0.1, 0.36, 0.64, 0.9}) {
        const Point lamp = box.at(x, 0.05);
        // Pulls each beam towards the middle: the lamp at 0.1 aims at 0.38, so its light lands
        // between 0.18 and 0.58 and crosses that of its neighbour.
        const double aim = 0.5 + (x - 0.5) * 0.3;
        canvas.polygon({lamp, box.at(aim - 0.2, 0.9), box.at(aim + 0.2, 0.9)})
            .fill(Paint::down(box, {colour.faded(0.26), colour.faded(0.07), colour.faded(0)}));
        drawGlow(canvas, Box::around(lamp, size * 2, size * 2), colour.faded(0.6));
        canvas.star(lamp, 4, size * 0.55, size * 0.07).circle(lamp, size * 0.13).fill(kWhite);
    }
}

void drawArena(Canvas& canvas, Box box, Colour tone, int seed)
{
    canvas.rect(box).fill(Paint::down(box, {tone.darker(0.75), tone.darker(0.35), tone}));
    drawCrowd(canvas, box.part(0, 0.2, 1, 0.4), tone, seed);
    // The boards and the floor have to follow the crowd, because they cover the bodies of the
    // front row that hang below the stands.
    const Box boards = box.part(0, 0.6, 1, 0.04);
    canvas.rect(boards).fill(
        Paint::across(boards, {tone, kOrange.darker(0.2), tone.lighter(0.2), kOrange.darker(0.2), tone}));
    drawFloor(canvas, box.part(0, 0.64, 1, 0.36), kWood, tone);
    drawFloodlights(canvas, box, tone.lighter(0.8));
    drawVignette(canvas, box, 0.6);
}

void drawStreet(Canvas& canvas, Box box, Colour sky, int seed)
{
    canvas.rect(box).fill(
        Paint::down(box.part(0, 0, 1, 0.7), {sky.darker(0.4), sky, sky.mixed(kGold, 0.6).lighter(0.35)}));
    const double unit = box.shortSide();
    const Point sun = box.at(0.15 + noise(seed, 0) * 0.5, 0.26);
    drawGlow(canvas, Box::around(sun, unit * 0.7, unit * 0.7), kCream.faded(0.6));
    canvas.circle(sun, unit * 0.08).fill(kCream);
    int house = 0;
    // The far row comes first, paler and up to 0.48 of the box high; the near row is darker and at
    // most about 0.35, so the far roofs show above it.
    for (const double depth : {0.35, 0.68}) {
        for (double x = box.x - 10; x < box.x + box.w;) {
            const double width = unit * (0.1 + noise(seed, ++house) * 0.1),
                         height = box.h * (0.1 + noise(seed + 9, house) * (0.52 - depth * 0.4));
            const Box block{x, box.at(0, 0.7).y - height, width, height};
            canvas.rect(block).fill(sky.darker(depth));
            // Three windows to a storey, and only in the near row. A house 40 wide and 60 high has
            // storeys while (storey + 1.5) * 10 is below 60, which makes five.
            for (int window = 0; depth > 0.5 && (window / 3 + 1.5) * width / 4 < height; ++window) {
                if (noise(house, window) < 0.45)
                    canvas.rect({x + width * (0.16 + window % 3 * 0.26), block.y + (window / 3 + 0.6) * width / 4,
                                 width * 0.14, width * 0.12});
            }
            // Fills the windows gathered for this house in one go. It must happen before the next
            // house, whose wall would otherwise join the same path and paint them over.
            canvas.fill(kGold.faded(0.75));
            x += width * 1.06;
        }
    }
    drawFloor(canvas, box.part(0, 0.7, 1, 0.3), sky.mixed(kSteel, 0.6), kOrange);
    const Point board = box.at(0.8, 0.38);
    canvas.line({board, box.at(0.8, 0.76)}).stroke(kInk, unit * 0.022);
    drawPictogram(canvas, "hoop", Box::around(board, unit * 0.3, unit * 0.3));
    drawVignette(canvas, box, 0.4);
}

// Runs `draw` within the layer's box, rounded by its radius, and puts the layer's caption on top.
void scenery(const Brush& b, const std::function<void()>& draw)
{
    // The caption is written after the clip has ended, so it lies on top of the drawing and is not
    // cut by the rounded corners.
    b.canvas.rect(b.box, b.option("radius", 0)).clip(draw);
    b.write(b.layer.caption(), b.box.inset(8),
            {.size = std::min(b.box.h * 0.3, 64.0), .ink = kGold, .shaded = true, .slant = 0.16});
}

void arena(const Brush& b)
{
    scenery(b, [&] { drawArena(b.canvas, b.box, b.layer.colour(kNavy), 1); });
}

// The number picks the place and the time of day.
void scene(const Brush& b)
{
    constexpr Colour kTones[]{kBlue, kOrange, kNavy, kPurple, Colour::hex(0x1aa59a), Colour::hex(0x7d1c26), kPink};
    const int number = b.layer.number.value_or(1);
    // Number 1 gives the first tone, 7 the last, and 8 the first again.
    const Colour tone = b.layer.colour(kTones[(number + 6) % 7]);
    // Without a variant every third number is indoors. With one, any word but "indoors" leads to
    // the street.
    const bool indoors = b.layer.variant.empty() ? number % 3 == 0 : b.layer.variant == "indoors";
    scenery(b, [&] { (indoors ? drawArena : drawStreet)(b.canvas, b.box, tone, number); });
}

void hardwood(const Brush& b)
{
    scenery(b, [&] {
        drawPlanks(b.canvas, b.box, b.layer.colour(kWood));
        drawVignette(b.canvas, b.box, 0.35);
    });
}

// From above, with a basket at the top and one at the bottom.
void court(const Brush& b)
{
    Canvas& canvas = b.canvas;
    const Box lines = b.box.inset(b.box.w * 0.035);
    // The court is 100 units wide whatever the box, and line matches the 0.6 used inside the
    // transform below.
    const double unit = lines.w / 100, line = unit * 0.6;
    const Colour chalk = kWhite.faded(0.85);
    scenery(b, [&] {
        drawPlanks(canvas, b.box, kWood);
        // Half of this stroke falls outside the box and is clipped, so the visible border is 0.035
        // of the width and ends where the court's lines begin.
        canvas.rect(b.box).stroke(kNavy, b.box.w * 0.07);
        for (const int end : {0, 1}) {
            // The origin moves to the middle of a baseline. For the lower end the vertical scale
            // is negative, so the same paths point back into the court.
            canvas.transformed(lines.at(0.5, end), {unit, end ? -unit : unit}, 0, [&] {
                canvas.path("R-15 0 30 36 0").fill(b.layer.colour(end ? kBlue : kRed, end).faded(0.62));
                canvas.path("R-15 0 30 36 0 O0 36 12 M-44 0 -44 16 C-40 72 40 72 44 16 L44 0 M-6 6 6 6")
                    .stroke(chalk, 0.6);
                canvas.path("O0 9.5 3").stroke(kOrange, 0.8);
            });
        }
        canvas.rect(lines).line({lines.at(0, 0.5), lines.at(1, 0.5)}).stroke(chalk, line);
        // The empty point is the origin, which is the court's centre because drawLayer centres the
        // box on it. The banner's rays depend on the same thing.
        canvas.circle({}, unit * 13).fill(kNavy.mixed(kWood, 0.3), chalk, line);
        canvas.star({}, 5, unit * 9, unit * 4).fill(kWood);
        drawVignette(canvas, b.box, 0.5);
    });
}

// A quiet ground for lists and text, with a court's lines barely showing.
void backdrop(const Brush& b)
{
    const Colour colour = b.layer.colour(kNavy);
    const bool light = colour.isLight();
    const Box box = b.box;
    scenery(b, [&] {
        b.canvas.rect(box).fill(
            Paint::down(box, {colour.lighter(0.05), light ? colour.mixed(kWood, 0.3) : colour.darker(0.6)}));
        b.canvas.circle(box.centre(), box.w * 0.16)
            .circle(box.at(0.5, 0), box.w * 0.44)
            .circle(box.at(0.5, 1), box.w * 0.44)
            .line({box.at(0, 0.5), box.at(1, 0.5)});
        b.canvas.stroke(light ? kBrown.faded(0.07) : kWhite.faded(0.05), 5);
    });
}

// A sunburst, for offers and rewards.
void banner(const Brush& b)
{
    const Colour colour = b.layer.colour(kRed);
    // A little more than half the diagonal, so the burst reaches past the corners: 275 for a box
    // of 300 by 400, whose corners are 250 away.
    const double reach = std::hypot(b.box.w, b.box.h) * 0.55;
    scenery(b, [&] {
        b.canvas.rect(b.box).fill(
            Paint::radial({}, reach, {colour.lighter(0.2), colour.darker(0.25), colour.darker(0.7)}));
        drawRays(b.canvas, {}, reach, kWhite.faded(0.16));
        for (int i = 0; i < 24; ++i)
            b.canvas.star(b.box.at(noise(5, i), noise(6, i)), 4, 3 + noise(7, i) * 7, 1.4).fill(kCream.faded(0.55));
    });
}

// The names that layers use to reach these functions through findStyle. The array lasts as long as
// the program, so spans and pointers into it stay valid.
constexpr Style kStyles[]{{"arena", arena},       {"scene", scene, "indoors street"},
                          {"hardwood", hardwood}, {"court", court},
                          {"backdrop", backdrop}, {"banner", banner}};

} // namespace

std::span<const Style> sceneryStyles()
{
    return kStyles;
}

} // namespace art
