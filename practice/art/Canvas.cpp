/*
 * Draws on a cairo image surface. Calls such as rect, arc and path add outlines to the context's
 * current path and return the canvas, so that several can be chained; fill and stroke then paint
 * that path and empty it. Colour, line width and font size stay set in the context between calls,
 * while clip and transformed save and restore the state around a callback. cairo keeps quiet about
 * a failed call, and pixels is where the error comes out as an exception.
 */
#include "practice/art/Canvas.h"

#include <cairo.h>

#include <charconv>
#include <cmath>

namespace art {
namespace {

constexpr const char* kTypeface = "WenQuanYi Micro Hei";

cairo_t* makeContext(Size size)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_t* cr = cairo_create(surface);
    // The context holds its own reference, so the surface now lives exactly as long as the
    // context.
    cairo_surface_destroy(surface);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_select_font_face(cr, kTypeface, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    // Without hinting, text widths grow in proportion to the size, which text relies on when it
    // shrinks a measured width.
    cairo_font_options_t* unhinted = cairo_font_options_create();
    cairo_font_options_set_hint_style(unhinted, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(unhinted, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, unhinted);
    cairo_font_options_destroy(unhinted);
    return cr;
}

} // namespace

// Members are initialised in the order of their declaration, so context must stay declared before
// cr.
Canvas::Canvas(Size size) : extent(size), context(makeContext(size), cairo_destroy), cr(context.get()) {}

std::span<const std::uint32_t> Canvas::pixels() const
{
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot draw: ") + cairo_status_to_string(cairo_status(cr)));
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<std::size_t>(extent.width * extent.height)};
}

Canvas& Canvas::rect(Box box, double radius)
{
    if (box.shortSide() <= 0)
        return *this;
    // A 100 by 40 box with radius 30 gets 20, which makes its short ends half circles.
    radius = std::clamp(radius, 0.0, box.shortSide() / 2);
    const Box inner = box.inset(radius);
    cairo_new_sub_path(cr);
    double angle = 0;
    for (const Point corner : {inner.at(1, 1), inner.at(0, 1), inner.at(0, 0), inner.at(1, 0)}) {
        cairo_arc(cr, corner.x, corner.y, radius, angle, angle + kTurn / 4);
        angle += kTurn / 4;
    }
    cairo_close_path(cr);
    return *this;
}

Canvas& Canvas::ellipse(Box box)
{
    // The scale is undone before the outline is painted, so a later stroke has the same width all
    // round.
    if (box.shortSide() > 0)
        transformed(box.centre(), {box.w / 2, box.h / 2}, 0, [&] { arc({}, 1, 0, kTurn); });
    return *this;
}

Canvas& Canvas::arc(Point centre, double radius, double from, double to)
{
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, from, to);
    return *this;
}

Canvas& Canvas::wedge(Point centre, double radius, double from, double to)
{
    arc(centre, radius, from, to);
    cairo_line_to(cr, centre.x, centre.y);
    cairo_close_path(cr);
    return *this;
}

Canvas& Canvas::star(Point centre, int points, double outer, double inner)
{
    // Outer and inner corners alternate: five points make ten corners, 36 degrees apart. Taking
    // off a quarter turn puts the first at the top.
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(polar(centre, i % 2 ? inner : outer, kTurn * i / (2 * points) - kTurn / 4));
    return polygon(corners);
}

Canvas& Canvas::line(const std::vector<Point>& points)
{
    cairo_new_sub_path(cr);
    for (const Point point : points)
        cairo_line_to(cr, point.x, point.y);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& points)
{
    line(points);
    cairo_close_path(cr);
    return *this;
}

Canvas& Canvas::path(std::string_view commands)
{
    const char *at = commands.data(), *const end = at + commands.size();
    while (at != end) {
        const char command = *at++;
        std::vector<double> n;
        for (double value = 0; at != end && (*at < 'A' || *at > 'Z');) {
            const char* const next = readDecimal(at, end, value);
            if (next != at)
                n.push_back(value);
            // Where no number was read, one character is stepped over, which passes separators and
            // keeps the loop moving.
            at = std::max(next, at + 1);
        }
        switch (command) {
        case 'M': cairo_new_sub_path(cr); [[fallthrough]];
        case 'L':
            // After M the first pair only sets the start, since a line without a current point
            // acts as a move. An odd count of numbers makes at() throw.
            for (std::size_t i = 0; i < n.size(); i += 2)
                cairo_line_to(cr, n.at(i), n.at(i + 1));
            break;
        case 'Q': {
            Point from;
            cairo_get_current_point(cr, &from.x, &from.y);
            const Point to{n.at(2), n.at(3)};
            // cairo has only cubic curves, so the single control point becomes two. From 0 by way
            // of 30 to 60 they lie at 20 and 40.
            cairo_curve_to(cr, (from.x + 2 * n[0]) / 3, (from.y + 2 * n[1]) / 3, (to.x + 2 * n[0]) / 3,
                           (to.y + 2 * n[1]) / 3, to.x, to.y);
            break;
        }
        case 'C': cairo_curve_to(cr, n.at(0), n.at(1), n.at(2), n.at(3), n.at(4), n.at(5)); break;
        case 'Z': cairo_close_path(cr); break;
        case 'O': circle({n.at(0), n.at(1)}, n.at(2)); break;
        case 'E': ellipse(Box::around({n.at(0), n.at(1)}, 2 * n.at(2), 2 * n.at(3))); break;
        case 'R': rect({n.at(0), n.at(1), n.at(2), n.at(3)}, n.at(4)); break;
        case 'S': star({n.at(0), n.at(1)}, static_cast<int>(n.at(2)), n.at(3), n.at(4)); break;
        default: break;
        }
    }
    return *this;
}

void Canvas::use(const Paint& paint)
{
    // A single stop is a plain colour, and would make the spacing below divide by zero.
    if (paint.stops.size() == 1) {
        const Colour only = paint.stops.front();
        cairo_set_source_rgba(cr, only.r, only.g, only.b, only.a);
        return;
    }
    const Point from = paint.from, to = paint.to;
    // A radial gradient takes its radius from the horizontal distance alone; to.y plays no part.
    cairo_pattern_t* gradient = paint.shape == Paint::Shape::Radial
                                    ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x - from.x)
                                    : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    double index = 0;
    for (const Colour stop : paint.stops)
        cairo_pattern_add_color_stop_rgba(gradient, index++ / static_cast<double>(paint.stops.size() - 1), stop.r,
                                          stop.g, stop.b, stop.a);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

void Canvas::fill(const Paint& paint)
{
    use(paint);
    cairo_fill(cr);
}

void Canvas::stroke(const Paint& paint, double width)
{
    use(paint);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The edge is stroked at twice its width and the fill covers the inner half: width 3 strokes 6 and
// leaves 3 outside. The path is preserved in between for the fill.
void Canvas::fill(const Paint& paint, Colour edge, double width)
{
    use(edge);
    cairo_set_line_width(cr, 2 * width);
    cairo_stroke_preserve(cr);
    fill(paint);
}

void Canvas::clip(const std::function<void()>& draw)
{
    cairo_save(cr);
    // Clipping uses up the path, so the callback starts with an empty one.
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

double Canvas::textWidth(const std::string& text, double size)
{
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

void Canvas::text(const std::string& text, Box box, const Lettering& lettering)
{
    if (text.empty() || box.w <= 0 || lettering.size <= 0)
        return;
    const double margin = lettering.size * (0.2 + lettering.slant / 2);
    const double natural = textWidth(text, lettering.size) + margin;
    // Text that needs 125 in a box of 100 shrinks to 0.8, so size 30 becomes 24; text that fits is
    // not enlarged.
    const double shrink = std::min(1.0, box.w / natural), size = lettering.size * shrink;
    const Point baseline{box.x + (box.w - natural * shrink) * lettering.align + margin * shrink / 2 -
                             size * lettering.slant * 0.35,
                         box.centre().y + size * 0.35};
    const auto trace = [&](double drop) {
        cairo_save(cr);
        // Heights above the baseline are negative, so a positive slant leans the tops to the
        // right. The baseline was moved left by the lean at 0.35 of the size to keep the text in
        // place.
        const cairo_matrix_t slanted{1, 0, -lettering.slant, 1, baseline.x, baseline.y + drop};
        cairo_transform(cr, &slanted);
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, 0, 0);
        cairo_text_path(cr, text.c_str());
        cairo_restore(cr);
    };
    // The typeface has no bold cut: a stroke in the ink's own colour gives it weight.
    const double weight = size * (std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; }) ? 0.075 : 0.036);
    // The first pass, slightly lower, thickens the edge underneath. Each stroke empties the path,
    // hence a new trace every time.
    for (const double drop : {size * 0.04, 0.0}) {
        trace(drop);
        stroke(lettering.edge, weight + std::max(2.4, size * 0.13));
    }
    const Colour ink = lettering.ink;
    const Paint paint = lettering.shaded ? Paint::down(Box::around(box.centre(), size, size),
                                                       {ink.lighter(0.85), ink.lighter(0.15), ink.darker(0.1)})
                                         : Paint(ink);
    trace(0);
    stroke(paint, weight);
    trace(0);
    fill(paint);
}

void Canvas::paste(const Canvas& other, Point corner, double alpha)
{
    cairo_set_source_surface(cr, cairo_get_target(other.cr), corner.x, corner.y);
    cairo_paint_with_alpha(cr, alpha);
}

void Canvas::shade(double share)
{
    use(kInk.faded(share));
    // ATOP keeps the alpha of what is there, so clear pixels stay clear. Left in place, it would
    // confine later drawing too.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Canvas::desaturate()
{
    const auto source = pixels();
    for (std::uint32_t& pixel : std::span(const_cast<std::uint32_t*>(source.data()), source.size())) {
        // The weights add up to 256, so the shift divides by their sum and white stays 255.
        // Colours are premultiplied, and grey so mixed still fits the unchanged alpha.
        const std::uint32_t grey = (77 * (pixel >> 16 & 255) + 151 * (pixel >> 8 & 255) + 28 * (pixel & 255)) >> 8;
        pixel = (pixel & 0xFF000000) | grey * 0x010101;
    }
    // cairo must be told that its pixels were changed behind its back.
    cairo_surface_mark_dirty(cairo_get_target(cr));
}

void Canvas::transformed(Point origin, Point scale, double angle, const std::function<void()>& draw)
{
    // A scale near zero cannot be inverted, and would leave the context in an error state for
    // good.
    if (std::abs(scale.x * scale.y) < 1e-6)
        return;
    cairo_save(cr);
    // Points pass through these in reverse: scaled, then turned, then moved to the origin.
    cairo_translate(cr, origin.x, origin.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale.x, scale.y);
    draw();
    cairo_restore(cr);
}

void Canvas::fitted(Box view, Box box, const std::function<void()>& draw)
{
    // A 100 by 50 view in a 200 by 200 box is scaled by 2, the smaller ratio, and centred. A
    // negative box gives 0, which draws nothing.
    const double scale = std::max(0.0, std::min(box.w / view.w, box.h / view.h));
    transformed({box.centre().x - view.centre().x * scale, box.centre().y - view.centre().y * scale}, {scale, scale}, 0,
                draw);
}

Point polar(Point centre, double radius, double angle)
{
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

double noise(int seed, int index)
{
    // The same seed and index give the same number. Unsigned arithmetic wraps, and dividing by
    // 2^32 keeps the result from 0 up to, but below, 1.
    std::uint32_t bits =
        static_cast<std::uint32_t>(seed) * 0x9E3779B1U + static_cast<std::uint32_t>(index) * 0x85EBCA6BU + 1;
    for (int round = 0; round < 3; ++round)
        bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    return bits / 4294967296.0;
}

} // namespace art
