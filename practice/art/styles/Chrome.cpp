// The furniture of the screens: panels, buttons, tabs, bars, badges and lettering.
#include "practice/art/Files.h"
#include "practice/art/styles/Pictograms.h"
#include "practice/art/styles/Style.h"

namespace art {
namespace {

// Draws nothing, which lets a manifest ask for an empty picture by name.
void blank(const Brush&) {}

void fill(const Brush& b)
{
    // The second colour falls back to the first, so a single colour gives a flat area.
    const Colour top = b.layer.colour(kNight);
    b.canvas.rect(b.box, b.option("radius", 0)).fill(Paint::down(b.box, {top, b.layer.colour(top, 1)}));
    b.label(b.box, std::min(28.0, b.box.h * 0.6), top);
}

// Draws from the back: the body, a dark line, the rim over that line, then a thin highlight
// inside. The rim is 2 narrower than the dark line, which therefore shows on both sides of it.
// Light and dark panels shade differently, since a highlight that suits one would be lost or
// glaring on the other.
void panel(const Brush& b)
{
    const Colour colour = b.layer.colour(kNavy);
    const bool light = colour.isLight();
    const Colour rim = b.layer.colour(light ? colour.mixed(kBrown, 0.55) : colour.lighter(0.32), 1);
    const double radius = b.option("radius", std::min(16.0, b.box.shortSide() / 4)), line = b.option("line", 3);
    // A stroke lies half outside its path, so this inset lets the widest one just touch the box:
    // with a line of 3, the inset is 2.5 and the dark line is 5 wide.
    const Box body = b.box.inset(line / 2 + 1);
    b.canvas.rect(body, radius)
        .fill(Paint::down(
            body, {colour.lighter(light ? 0.4 : 0.06), light ? colour.mixed(kWood, 0.12) : colour.darker(0.3)}));
    b.canvas.rect(body, radius).stroke(kInk.faded(0.6), line + 2);
    b.canvas.rect(body, radius).stroke(Paint::lit(body, rim), line);
    // The radius shrinks by as much as the box, which keeps the corners parallel to the rim.
    b.canvas.rect(body.inset(line + 2), radius - line - 2).stroke(kWhite.faded(light ? 0.7 : 0.08), 1.5);
    b.label(body.inset(6), std::min(28.0, b.box.h * 0.5), colour);
}

// A recess, for a value, a list or an input field.
void well(const Brush& b)
{
    const Colour colour = b.layer.colour(kNight.faded(0.75));
    const double radius = b.option("radius", std::min(12.0, b.box.h / 2));
    const Box body = b.box.inset(1);
    // The gradient is 8 high whatever the height of the well, so it reads as a shadow under the
    // upper edge.
    b.canvas.rect(body, radius).fill(Paint::down({body.x, body.y, body.w, 8}, {colour.darker(0.25), colour}));
    // The border contrasts with the well, brown on a light one and white on a dark one, unless a
    // second colour is given.
    b.canvas.rect(body, radius)
        .stroke(b.layer.colour(colour.isLight() ? kBrown.faded(0.35) : kWhite.faded(0.22), 1), 1.5);
    b.label(body.inset(3), std::min(26.0, b.box.h * 0.58), colour);
}

// A bar from edge to edge of the screen.
void strip(const Brush& b)
{
    const Colour colour = b.layer.colour(kNavy), trim = b.layer.colour(kOrange, 1);
    const Box box = b.box;
    b.canvas.rect(box).fill(
        Paint::down(box, {colour.lighter(0.12), colour, colour.darker(colour.isLight() ? 0.1 : 0.4)}));
    // The stripes gather in one path, which the fill below paints at once. They lean left by half
    // the height, so the loop runs on past the right edge; otherwise the lower right corner would
    // stay bare.
    for (double x = box.x; x < box.x + box.w + box.h; x += 28)
        b.canvas.polygon(
            {{x, box.y}, {x + 12, box.y}, {x + 12 - box.h / 2, box.y + box.h}, {x - box.h / 2, box.y + box.h}});
    b.canvas.fill(kWhite.faded(0.03));
    b.canvas.rect({box.x, box.y, box.w, 1.5}).fill(kWhite.faded(0.25));
    // The trim goes on the edge that faces the middle of the screen: the upper edge of a bottom
    // strip, the lower edge of any other.
    b.canvas.rect({box.x, b.layer.variant == "bottom" ? box.y : box.y + box.h - 3, box.w, 3}).fill(trim);
    b.label(box.inset(6), std::min(32.0, box.h * 0.5), colour);
}

// A band that fades out at both ends.
void plate(const Brush& b)
{
    const Colour colour = b.layer.colour(kNight.faded(0.85));
    // Repeating the colour keeps the middle solid and leaves the fading to the two ends.
    b.canvas.rect(b.box).fill(
        Paint::across(b.box, {colour.faded(0), colour, colour, colour, colour, colour, colour.faded(0)}));
    // The trim lines are clear, and so do not show, unless the layer has a second colour.
    const Colour trim = b.layer.colour(kClear, 1);
    b.canvas.rect({b.box.x, b.box.y, b.box.w, 2})
        .rect({b.box.x, b.box.y + b.box.h - 2, b.box.w, 2})
        .fill(Paint::across(b.box, {trim.faded(0), trim, trim.faded(0)}));
    b.label(b.box, std::min(30.0, b.box.h * 0.62), colour);
}

// Draws a raised key for button and tile. The dark shape is drawn first and the face over it is
// shorter by the depth, so a dark lip remains below: 3.5 for a height of 50, and never more than
// 5.
void drawKey(Canvas& canvas, Box box, double radius, Colour colour)
{
    const double depth = std::min(5.0, box.h * 0.07);
    const Box whole = box.inset(2), face{whole.x, whole.y, whole.w, whole.h - depth};
    canvas.rect(whole, radius).fill(colour.darker(0.42), colour.darker(0.78), 1.5);
    canvas.rect(face, radius).fill(Paint::lit(face, colour));
    // The clip keeps the gloss inside the rounded corners. Its gradient spans the whole face but
    // only the upper 48% is painted, so the gloss stops at a visible edge instead of fading out.
    canvas.rect(face.inset(2), radius - 2).clip([&] {
        canvas.rect(face.part(0, 0, 1, 0.48)).fill(Paint::down(face, {kWhite.faded(0.3), kWhite.faded(0)}));
    });
    canvas.rect(face.inset(1), radius - 1).stroke(Paint::down(face, {kWhite.faded(0.65), kWhite.faded(0.05)}), 1.5);
}

void button(const Brush& b)
{
    const Colour colour = b.layer.colour(kOrange);
    const bool round = b.layer.variant == "round";
    drawKey(b.canvas, b.box, b.option("radius", round ? b.box.h : std::min(14.0, b.box.h / 4)), colour);
    // Leaves out the lip, so that the caption is centred on the raised face. For a height of 50
    // its centre is at 23.5, not 25.
    const Box face{b.box.x + 7, b.box.y + 4, b.box.w - 14, b.box.h * 0.94 - 8};
    b.label(face, std::min(34.0, b.box.h * 0.47), colour);
}

// A pictogram over its caption, as on the home screen.
void tile(const Brush& b)
{
    const double side = b.box.shortSide(), textSize = std::clamp(side * 0.24, 16.0, 30.0);
    // Reserves less than a full line, so the caption overlaps the foot of the symbol. A short side
    // of 100 gives text of 24 and reserves 18.
    const double below = b.layer.captions.empty() ? 0 : textSize * 0.75;
    const Box above{b.box.x, b.box.y, b.box.w, b.box.h - below};
    Box symbol = Box::around(above.centre(), above.shortSide(), above.shortSide());
    // A square tile has its key behind the whole box, caption included. Without a variant the key
    // is behind the symbol only, and a bare tile has none.
    if (b.layer.variant == "square")
        drawKey(b.canvas, b.box, b.option("radius", side * 0.16), b.layer.colour(kNavy));
    else if (b.layer.variant != "bare")
        drawKey(b.canvas, symbol, side, b.layer.colour(kNavy));
    // A bare symbol has no key to stay within, so it fills more of its square: 90 of 100 instead
    // of 66.
    symbol = symbol.inset(symbol.w * (b.layer.variant == "bare" ? 0.05 : 0.17));
    if (!b.layer.pictogram.empty())
        drawPictogram(b.canvas, b.layer.pictogram, symbol);
    // Written last, as it may lie over the symbol. On a square tile it sits higher, to clear the
    // key's lower edge.
    b.write(b.layer.caption(),
            {b.box.x + 2, b.box.y + b.box.h - textSize * (b.layer.variant == "square" ? 1.7 : 1.35), b.box.w - 4,
             textSize * 1.3},
            {.size = textSize});
}

void tab(const Brush& b)
{
    const Colour colour = b.layer.colour(kOrange);
    // The body runs 22 past the bottom of the box, more than its corner radius, and the clip cuts
    // it there. The tab thus has a straight, open foot that can join what lies beneath.
    const Box body{b.box.x + 2, b.box.y + 2, b.box.w - 4, b.box.h + 20};
    b.canvas.rect(b.box).clip([&] {
        b.canvas.rect(body, 14).fill(Paint::lit(b.box, colour), colour.darker(0.7), 1.5);
        b.canvas.rect(body.inset(1.5), 13).stroke(Paint::down(b.box, {kWhite.faded(0.55), kWhite.faded(0)}), 1.5);
    });
    b.label(b.box.inset(6), std::min(28.0, b.box.h * 0.48), colour);
}

void ribbon(const Brush& b)
{
    const Colour colour = b.layer.colour(kRed);
    const Box box = b.box.inset(2);
    const double tail = std::min(box.h * 0.7, box.w / 6);
    for (const double side : {-1.0, 1.0}) {
        // The ends are measured from the origin, so the box has to be centred on it, as it also
        // has to be for the stamp.
        const double end = side * box.w / 2, top = box.at(0, 0.22).y, bottom = box.at(0, 1).y;
        // Each tail reaches 1.4 tails inwards while the band starts after one, so the band, drawn
        // later, hides the inner ends. The last point cuts the notch.
        b.canvas
            .polygon({{end, top},
                      {end - side * tail * 1.4, top},
                      {end - side * tail * 1.4, bottom},
                      {end, bottom},
                      {end - side * tail / 2, (top + bottom) / 2}})
            .fill(colour.darker(0.35), colour.darker(0.75), 1.5);
    }
    // The band is 0.82 of the height and the tails run from 0.22 to the bottom, so they seem to
    // hang behind it.
    const Box band{box.x + tail, box.y, box.w - 2 * tail, box.h * 0.82};
    b.canvas.rect(band, 4).fill(Paint::lit(band, colour), colour.darker(0.75), 1.5);
    b.canvas.rect(band.inset(3), 2).stroke(kGold.faded(0.7), 1.5);
    b.label(band.inset(4), band.h * 0.6, colour);
}

void badge(const Brush& b)
{
    const Colour colour = b.layer.colour(kRed);
    const Box body = b.box.inset(2);
    // Both branches only lay down the path; the fill and the edge after them are shared.
    if (b.layer.variant == "burst")
        b.canvas.star(body.centre(), 12, body.shortSide() / 2, body.shortSide() * 0.4);
    else
        b.canvas.rect(body, b.option("radius", body.h));
    b.canvas.fill(Paint::lit(body, colour), b.layer.colour(kWhite, 1), 1.8);
    b.label(body.inset(2), body.h * (b.layer.variant == "burst" ? 0.42 : 0.64), colour);
}

// A slanted rubber stamp.
void stamp(const Brush& b)
{
    const Colour colour = b.layer.colour(kRed);
    // Smaller than the box to leave room for the turn of about 10 degrees. In a box of 100 by 100
    // the stamp is 86 by 42 and covers about 92 by 57 once turned.
    const Box body = Box::around({}, b.box.w * 0.86, std::min(b.box.h * 0.62, b.box.w * 0.42));
    b.canvas.transformed({}, {1, 1}, -0.18, [&] {
        b.canvas.rect(body, 6).fill(kWhite.faded(0.85));
        b.canvas.rect(body, 6).stroke(colour, 3);
        b.write(b.layer.caption(), body.inset(4), {.size = body.h * 0.62, .ink = colour, .edge = kClear});
    });
}

// A speech bubble with its tail on the left.
void bubble(const Brush& b)
{
    const Colour colour = b.layer.colour(kCream);
    const double tail = std::min(40.0, b.box.w / 8);
    const Box body{b.box.x + tail, b.box.y + 4, b.box.w - tail - 4, b.box.h - 8};
    const Point root = body.at(0, 0.4);
    // The tail joins the body's path and overlaps it by 2, so one call fills and edges both
    // without a gap.
    b.canvas.rect(body, 20).polygon(
        {{root.x + 2, root.y + tail * 0.4}, {b.box.x + 4, root.y + tail * 0.3}, {root.x + 2, root.y - tail * 0.4}});
    b.canvas.fill(Paint::down(body, {colour.lighter(0.5), colour}), b.layer.colour(kOrange, 1), 3);
    b.label(body.inset(12), 24, colour);
}

void bar(const Brush& b)
{
    const Colour colour = b.layer.colour(kGreen);
    // Thin bars get a smaller margin so that they keep most of their height: a bar 16 high loses 2
    // on each side, and one of 24 or more loses 3.
    const Box body = b.box.inset(std::min(3.0, b.box.h / 8));
    b.canvas.rect(body, std::min(12.0, body.h / 2))
        .fill(Paint::down(body, {colour.lighter(0.55), colour, colour.darker(0.25)}));
}

void outline(const Brush& b)
{
    const Colour colour = b.layer.colour(kGold);
    const double line = b.option("line", 4), radius = b.option("radius", 14);
    // Three faint strokes of falling width add up towards the line and make a glow. The widest is
    // line + 6, which the inset of line / 2 + 3 just fits into the box.
    for (const double spread : {6.0, 4.0, 2.0})
        b.canvas.rect(b.box.inset(line / 2 + 3), radius).stroke(colour.faded(0.2), line + spread);
    b.canvas.rect(b.box.inset(line / 2 + 3), radius).stroke(colour.lighter(0.25), line);
}

void rule(const Brush& b)
{
    const Colour colour = b.layer.colour(kOrange);
    // Clear at both ends and solid between. The fade follows the longer side, so the same style
    // serves for horizontal and vertical rules; a square one runs down.
    const std::vector stops{colour.faded(0), colour, colour, colour, colour.faded(0)};
    b.canvas.rect(b.box).fill(b.box.w > b.box.h ? Paint::across(b.box, stops) : Paint::down(b.box, stops));
}

void icon(const Brush& b)
{
    // An empty optional tells drawPictogram that the layer names no colour, which is different
    // from passing a default one.
    if (!b.layer.pictogram.empty())
        drawPictogram(b.canvas, b.layer.pictogram, b.box,
                      b.layer.colours.empty() ? std::nullopt : std::optional(b.layer.colours[0]));
    b.write(b.layer.caption(), b.box, {.size = b.box.shortSide() * 0.4});
}

// The extent across the line of text: for vertical text in a box of 30 by 200 it is 30, so the
// size follows the width.
double lineHeight(const Brush& b)
{
    return b.layer.has("vertical") ? b.box.w : b.box.h;
}

void text(const Brush& b)
{
    // The outline is derived from the ink, and "plain" removes it.
    const Colour ink = b.layer.colour(kWhite);
    b.write(b.layer.caption(), b.box,
            {.size = lineHeight(b) * 0.76, .ink = ink, .edge = b.layer.has("plain") ? kClear : edgeFor(ink)});
}

// Here "plain" only takes away the slant; the outline stays, unlike in text.
void title(const Brush& b)
{
    const Colour ink = b.layer.colour(kGold);
    b.write(b.layer.caption(), b.box,
            {.size = lineHeight(b) * 0.76,
             .ink = ink,
             .edge = b.layer.colour(ink.mixed(kRed, 0.3).darker(0.75), 1),
             .shaded = true,
             .slant = b.layer.has("plain") ? 0 : 0.16});
}

// Equal cells, one for each character.
void digits(const Brush& b)
{
    const Colour ink = b.layer.colour(kGold);
    // Splits into strings rather than bytes, so a character may be longer than one byte. Without a
    // caption the ten digits are drawn, and a box 200 wide gives each a cell of 20.
    const auto glyphs = characters(b.layer.captions.empty() ? "0123456789" : b.layer.caption());
    Box cell{b.box.x, b.box.y, b.box.w / static_cast<double>(glyphs.size()), b.box.h};
    for (const std::string& glyph : glyphs) {
        b.write(glyph, cell, {.size = cell.h * 0.98, .ink = ink, .edge = edgeFor(ink), .shaded = true});
        cell.x += cell.w;
    }
}

// The third field lists the variants that a function compares against, separated by spaces. A
// variant added to a function belongs here too.
constexpr Style kStyles[]{{"blank", blank},
                          {"fill", fill},
                          {"panel", panel},
                          {"well", well},
                          {"strip", strip, "bottom"},
                          {"plate", plate},
                          {"button", button, "round"},
                          {"tile", tile, "square bare"},
                          {"tab", tab},
                          {"ribbon", ribbon},
                          {"badge", badge, "burst"},
                          {"stamp", stamp},
                          {"bubble", bubble},
                          {"bar", bar},
                          {"outline", outline},
                          {"rule", rule},
                          {"icon", icon},
                          {"text", text},
                          {"title", title},
                          {"digits", digits}};

} // namespace

// The span points into a table that lasts as long as the program, so callers may keep it.
std::span<const Style> chromeStyles()
{
    return kStyles;
}

} // namespace art
