/*
 * Builds a finished picture from an entry by drawing its layers in order, so that later ones lie
 * on top. drawPicture hands each layer to drawLayer, which sets up position, scale and turn, and
 * calls the function that findStyle finds for the layer's style. That function gets a Brush, whose
 * write and label place text by the layer's own settings. The entry's state is applied last, to
 * the picture as a whole.
 */
#include "practice/art/styles/Style.h"

#include "practice/art/Files.h"
#include "practice/art/styles/Pictograms.h"

namespace art {
namespace {

void drawLayer(Canvas& canvas, const Entry& entry, const Layer& layer, int frame)
{
    // With five frames time runs 0, 0.25 up to 1, while the phase below ends at 0.8, so a loop
    // does not show its first position twice.
    const double time = entry.frameCount > 1 ? frame / (entry.frameCount - 1.0) : 0;
    const Size size = layer.size.value_or(entry.size);
    const Point placed = layer.centre.value_or(Point{entry.size.width / 2.0, entry.size.height / 2.0});
    const Point centre{placed.x + layer.option("dx", 0, time),
                       entry.size.height - placed.y - layer.option("dy", 0, time)};
    const double scale = layer.option("scale", 1, time);
    canvas.transformed(
        centre, {layer.has("flip") ? -scale : scale, scale}, layer.option("rotate", 0, time) * kTurn / 360, [&] {
            findStyle(layer.style)
                ->draw({canvas, layer, Box::around({}, size.width, size.height), time, 1.0 * frame / entry.frameCount});
        });
}

Canvas pressed(const Canvas& normal)
{
    constexpr double kScale = 0.95;
    Canvas canvas(normal.size());
    const Point middle{normal.size().width / 2.0, normal.size().height / 2.0};
    // The origin is now the middle, so the copy starts half a picture up and to the left. At 200
    // wide it shrinks to 190, with 5 free on each side.
    canvas.transformed(middle, {kScale, kScale}, 0, [&] { canvas.paste(normal, {-middle.x, -middle.y}); });
    canvas.shade(0.28);
    return canvas;
}

} // namespace

void Brush::write(const std::string& text, Box area, Lettering usual) const
{
    usual.size = option("text", usual.size);
    if (layer.ink) {
        usual.ink = *layer.ink;
        usual.edge = edgeFor(usual.ink);
    }
    // Comes after the ink, so an edge named by the layer wins over the one derived from its ink.
    usual.edge = layer.edge.value_or(usual.edge);
    if (layer.has("left") || layer.has("right"))
        usual.align = layer.has("right");
    const auto lines = layer.has("vertical") ? characters(text) : split(text, '|');
    const auto count = static_cast<double>(lines.size());
    // Several lines shrink to fit together: three in an area 90 high get at most 25, as each row
    // takes 1.2 times the size.
    if (count > 1)
        usual.size = std::min({usual.size, area.h / count / 1.2, area.w * 0.8});
    Box row = Box::around(area.centre(), area.w, usual.size * 1.2);
    row.y -= row.h * (count - 1) / 2;
    for (const std::string& line : lines) {
        canvas.text(line, row, usual);
        row.y += row.h;
    }
}

void Brush::label(Box area, double textSize, Colour ground) const
{
    const std::string text = layer.caption();
    if (!layer.pictogram.empty()) {
        const double side = area.shortSide() * 0.78;
        // The caption's share of the width, with half a letter size as a gap. In an area of 200 by
        // 50, a caption 80 wide at size 20 gets 90 beside a symbol of 39, and the pair is centred
        // as one.
        const double words =
            text.empty() ? 0 : std::min(area.w - side, canvas.textWidth(text, option("text", textSize)) + textSize / 2);
        const double left = layer.has("left") ? area.x : area.centre().x - (side + words) / 2;
        drawPictogram(canvas, layer.pictogram, {left, area.centre().y - side / 2, side, side});
        area = {left + side, area.y, words, area.h};
    }
    const bool pale = ground.isLight() && ground.b > 0.5;
    write(text, area,
          {.size = textSize, .ink = pale ? kBrown.darker(0.3) : kWhite, .edge = pale ? kClear : ground.darker(0.62)});
}

// The first match in table order wins. An unknown name gives null, and drawLayer uses the result
// at once, so layers must name a listed style.
const Style* findStyle(std::string_view name)
{
    for (const auto table : {chromeStyles(), cardStyles(), sceneryStyles(), figureStyles(), effectStyles()}) {
        if (const auto found = std::ranges::find(table, name, &Style::name); found != table.end())
            return &*found;
    }
    return nullptr;
}

Canvas drawPicture(const Entry& entry, int frame)
{
    Canvas canvas(entry.size);
    for (const Layer& layer : entry.layers) {
        if (!layer.has("grey") && !layer.has("dark") && !layer.options.contains("alpha")) {
            drawLayer(canvas, entry, layer, frame);
            continue;
        }
        // Greying, shading and fading work on a whole canvas, so such a layer is drawn on its own
        // and then pasted; otherwise the layers beneath would change too.
        Canvas apart(entry.size);
        drawLayer(apart, entry, layer, frame);
        if (layer.has("grey"))
            apart.desaturate();
        if (layer.has("dark"))
            apart.shade(0.93);
        canvas.paste(apart, {}, layer.option("alpha", 1, frame / std::max(1.0, entry.frameCount - 1.0)));
    }
    if (entry.state == State::Pressed)
        return pressed(canvas);
    if (entry.state == State::Disabled)
        canvas.desaturate();
    return canvas;
}

Colour edgeFor(Colour ink)
{
    const bool dark = std::max({ink.r, ink.g, ink.b}) < 0.55;
    return dark ? kClear : ink.darker(0.82);
}

void drawGlow(Canvas& canvas, Box box, Colour colour)
{
    canvas.transformed(box.centre(), {box.w / 2, box.h / 2}, 0, [&] {
        canvas.circle({}, 1).fill(
            Paint::radial({}, 1, {colour, colour.faded(0.62), colour.faded(0.2), colour.faded(0)}));
    });
}

void drawRays(Canvas& canvas, Point centre, double radius, Colour colour, double angle)
{
    constexpr int kRays = 14;
    for (int i = 0; i < kRays; ++i)
        canvas.wedge(centre, radius, angle + kTurn * i / kRays, angle + kTurn * (i + 0.45) / kRays);
    canvas.fill(Paint::radial(centre, radius, {colour, colour.faded(0.6), colour.faded(0)}));
}

} // namespace art
