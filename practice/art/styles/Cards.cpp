// What rewards are shown in: icon frames, card faces and the prize wheel.
#include "practice/art/styles/Pictograms.h"
#include "practice/art/styles/Style.h"

namespace art {
namespace {

void drawRim(Canvas& canvas, Box box, double radius, double width, Colour colour)
{
    const Box middle = box.inset(width / 2 + 1);
    canvas.rect(middle, radius).stroke(colour.darker(0.75), width + 2);
    canvas.rect(middle, radius)
        .stroke(
            Paint(box.at(0, 0), box.at(1, 1), {colour.lighter(0.6), colour, colour.lighter(0.35), colour.darker(0.2)}),
            width - 1);
}

// An icon's rim, clear inside; the variant has a box for the level in its upper right corner.
void frame(const Brush& b)
{
    const Colour colour = b.layer.colour(kSteel);
    if (b.layer.variant == "level")
        b.canvas.rect({b.box.x + b.box.w - 35, b.box.y + 2, 33, 23}, 7).fill(colour.darker(0.7), colour, 1.5);
    drawRim(b.canvas, b.box, b.option("radius", 11), b.option("line", 6), colour);
    if (b.layer.variant == "level")
        b.canvas.rect({b.box.x + b.box.w - 34, b.box.y + 3, 31, 21}, 7).fill(colour.darker(0.7));
}

// The lit ground behind an icon's or a card's picture.
void ground(const Brush& b)
{
    const Colour colour = b.layer.colour(kSteel);
    const Point light = b.box.at(0.5, 0.42);
    const double reach = std::max(b.box.w, b.box.h) * 0.7;
    b.canvas.rect(b.box.inset(3), b.option("radius", 11)).clip([&] {
        b.canvas.rect(b.box).fill(
            Paint::radial(light, reach, {colour.lighter(0.4), colour.darker(0.15), colour.darker(0.65)}));
        if (!b.layer.has("plain"))
            drawRays(b.canvas, light, reach, kWhite.faded(0.22));
    });
}

// The rim of a card face. It is clear inside, because some of the card's figures lie beneath it.
void cardRim(const Brush& b)
{
    const Colour colour = b.layer.colour(kSteel);
    drawRim(b.canvas, b.box, 14, 6, colour);
    b.canvas.transformed(b.box.at(0, 0), {1, 1}, 0, [&] {
        b.canvas.path("M5 18 Q5 5 18 5 L66 5 5 66Z").fill(Paint::lit({0, 0, 66, 66}, colour), colour.darker(0.7), 1);
    });
    drawPictogram(b.canvas, "ball", {b.box.x + 9, b.box.y + 9, 28, 28}, kCream);
}

// One sector for each caption: the first is at the top, and the others follow anticlockwise.
void wheel(const Brush& b)
{
    constexpr Colour kSectors[]{kRed, kBlue, kGreen, kPurple};
    const double radius = b.box.shortSide() / 2 - 3;
    const std::size_t count = std::max<std::size_t>(b.layer.captions.size(), 1);
    const double span = kTurn / static_cast<double>(count);
    b.canvas.circle({}, radius).fill(Paint::lit(b.box, kGold), kBrown.darker(0.5), 2.5);
    for (std::size_t i = 0; i < count; ++i) {
        const Colour colour = b.layer.colour(kSectors[i % std::size(kSectors)], i);
        b.canvas.transformed({}, {1, 1}, -span * static_cast<double>(i), [&] {
            b.canvas.wedge({}, radius * 0.88, -kTurn / 4 - span / 2, -kTurn / 4 + span / 2)
                .fill(Paint::radial({}, radius, {colour.lighter(0.5), colour, colour.darker(0.3)}), kCream, 2);
            drawPictogram(b.canvas, i % 2 ? "coin" : "star",
                          Box::around({0, -radius * 0.67}, radius * 0.32, radius * 0.32));
            b.write(b.layer.caption(i), Box::around({0, -radius * 0.42}, radius * 0.66, radius * 0.2),
                    {.size = radius * 0.14});
        });
    }
    for (int bulb = 0; bulb < 20; ++bulb)
        b.canvas.circle(polar({}, radius * 0.945, kTurn * bulb / 20), radius * 0.026).fill(kWhite, kOrange, 1.5);
}

constexpr Style kStyles[]{{"frame", frame, "level"}, {"ground", ground}, {"cardrim", cardRim}, {"wheel", wheel}};

} // namespace

std::span<const Style> cardStyles()
{
    return kStyles;
}

} // namespace art
