/*
 * Turns a team number into two colours and a pattern, then draws a shirt, shorts and a shoe from
 * them. ofTeam works the values out by arithmetic from short colour lists, and the drawing methods
 * read them without changing the kit. Each garment is filled and outlined first, and most of its
 * decoration is then drawn inside a clip of the same path, so that wide trim strokes cannot spill
 * past the edge.
 */
#include "practice/art/styles/Kit.h"

namespace art {
namespace {

constexpr Box kSquare{0, 0, 100, 100};
constexpr double kOutline = 1.6;

Paint cloth(Colour colour)
{
    return Paint::across(kSquare.inset(10), {colour.darker(0.12), colour.lighter(0.14), colour, colour.darker(0.3)});
}

} // namespace

Kit Kit::ofTeam(int team)
{
    constexpr Colour kMains[]{kRed,
                              kBlue,
                              kGold,
                              kGreen,
                              kPurple,
                              Colour::hex(0xf1f3f8),
                              kOrange,
                              Colour::hex(0x2c2f40),
                              Colour::hex(0x1aa59a),
                              Colour::hex(0x92203c)};
    constexpr Colour kOnDark[]{kWhite, Colour::hex(0xffe27a), Colour::hex(0xa5e8ff)},
        kOnLight[]{kNavy, kRed, Colour::hex(0x176b45)};
    // Adding 29 rather than taking away 1 keeps team 0 from giving a negative index. The units
    // pick the main colour, the tens the trim, and the remainder by four the pattern: team 12
    // gives index 11, so kBlue, the second trim and pattern 3.
    const int index = (team + 29) % 30;
    const Colour main = kMains[index % 10];
    return {main, (main.isLight() ? kOnLight : kOnDark)[index / 10], index % 4};
}

void Kit::drawShirt(Canvas& canvas, const std::string& number) const
{
    constexpr std::string_view kShape =
        "M25 6 38 4 Q50 26 62 4 L75 6 Q73 30 81 38 L79 95 Q50 99 21 95 L19 38 Q27 30 25 6Z";
    constexpr std::string_view kPatterns[]{"R15 36 11 64 0 R74 36 11 64 0", "M15 30 50 38 85 30 85 35 50 43 15 35Z",
                                           "R15 82 70 4 0 R15 89 70 2 0", "M15 96 15 70 36 98Z M85 96 85 70 64 98Z"};
    canvas.path(kShape).fill(cloth(main), kInk, kOutline);
    canvas.path(kShape).clip([&] {
        // The pattern indexes four shapes, so a kit filled in by hand must keep it from 0 to 3.
        canvas.path(kPatterns[pattern]).fill(trim.faded(0.9));
        canvas.path("M38 4 Q50 26 62 4 M75 6 Q73 30 81 38 M19 38 Q27 30 25 6").stroke(trim, 6);
    });
    canvas.star({50, 27}, 5, 5, 2.2).fill(trim);
    canvas.text(number, {27, 42, 46, 38},
                {.size = 33, .ink = trim, .edge = main.isLight() ? kWhite : main.darker(0.6)});
}

void Kit::drawShorts(Canvas& canvas) const
{
    constexpr std::string_view kShape = "M20 14 80 14 Q90 46 93 82 L56 88 50 52 44 88 7 82 Q10 46 20 14Z";
    canvas.path(kShape).fill(cloth(main), kInk, kOutline);
    canvas.path(kShape).clip([&] {
        canvas.path("M7 82 44 88 M56 88 93 82 M20 16 80 16").stroke(trim, 9);
        canvas.path("M23 16 Q14 46 12 82 M77 16 Q86 46 88 82").stroke(trim, 2 + pattern);
    });
    canvas.star({72, 68}, 5, 6, 2.6).fill(trim);
}

void Kit::drawShoe(Canvas& canvas, int grade) const
{
    const std::string shape = std::string(grade > 3 ? "M10 22 Q22 30 30 25 L41 18" : "M9 36 Q22 44 31 37 L41 29") +
                              " Q50 46 76 52 Q95 55 95 70 L7 70 Q4 50 10 36Z";
    canvas.path(shape).fill(Paint::lit({0, 20, 100, 50}, main), kInk, kOutline);
    canvas.path(shape).clip([&] {
        canvas.path("O92 72 21 O0 66 20").fill(main.darker(0.4));
        // The count goes 1, 2, 3 and starts over: grade 4 falls back to one stripe as the higher
        // collar arrives, and grade 7 as the star does.
        for (int stripe = 0; stripe <= (grade - 1) % 3; ++stripe)
            canvas.line({{38.0 + stripe * 9, 55}, {44.0 + stripe * 9, 60}, {38.0 + stripe * 9, 65}}).stroke(trim, 3);
    });
    canvas.path("M39 39 47 34 M46 46 53 41 M55 51 61 46").stroke(kWhite, 2.6);
    canvas.path("R5 68 91 12 5").fill(grade > 8 ? kGold : kWhite, kInk, kOutline);
    canvas.path("M10 77 91 77").stroke(main.darker(0.2), 2.5);
    if (grade > 6)
        canvas.star({24, 45}, 5, 8, 3.6).fill(kGold, kInk, 0.8);
    if (grade > 9)
        canvas.path("S78 30 4 11 2.4 S64 19 4 6 1.4").fill(kGold.lighter(0.5));
}

} // namespace art
