// A picture being drawn, over Cairo. y runs down. Shapes add to the current path; fill and stroke use it up.
#pragma once

#include "practice/art/Manifest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <span>

struct _cairo;

namespace art {

inline constexpr double kTurn = 2 * std::numbers::pi;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    static Box around(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }
    Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    Point centre() const { return at(0.5, 0.5); }
    Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Box part(double left, double top, double width, double height) const
    {
        return {x + w * left, y + h * top, w * width, h * height};
    }
    double shortSide() const { return w < h ? w : h; }
};

// A colour, or a gradient with evenly spaced stops.
struct Paint {
    enum class Shape { Linear, Radial };

    Paint(Colour colour) : stops{colour} {}
    Paint(Point from, Point to, std::vector<Colour> stops, Shape shape = Shape::Linear)
        : stops(std::move(stops)), from(from), to(to), shape(shape)
    {
    }
    static Paint down(Box box, std::vector<Colour> stops) { return {box.at(0, 0), box.at(0, 1), std::move(stops)}; }
    static Paint across(Box box, std::vector<Colour> stops) { return {box.at(0, 0), box.at(1, 0), std::move(stops)}; }
    static Paint radial(Point centre, double radius, std::vector<Colour> stops)
    {
        return {centre, {centre.x + radius, centre.y}, std::move(stops), Shape::Radial};
    }
    // The colour as lit from above.
    static Paint lit(Box box, Colour colour) { return down(box, {colour.lighter(0.3), colour, colour.darker(0.18)}); }

    std::vector<Colour> stops;
    Point from, to;
    Shape shape = Shape::Linear;
};

struct Lettering {
    double size = 24;
    Colour ink = kWhite;
    Colour edge = kInk;
    bool shaded = false;
    double slant = 0;
    double align = 0.5; // 0 left, 1 right
};

class Canvas {
public:
    explicit Canvas(Size size);

    Size size() const { return extent; }
    // Premultiplied ARGB, row by row.
    std::span<const std::uint32_t> pixels() const;

    Canvas& rect(Box box, double radius = 0);
    Canvas& ellipse(Box box);
    Canvas& circle(Point centre, double radius) { return ellipse(Box::around(centre, 2 * radius, 2 * radius)); }
    Canvas& arc(Point centre, double radius, double from, double to);
    Canvas& wedge(Point centre, double radius, double from, double to);
    Canvas& star(Point centre, int points, double outer, double inner);
    Canvas& line(const std::vector<Point>& points);
    Canvas& polygon(const std::vector<Point>& points);
    // Commands with their numbers: M, L, Q, C and Z as in SVG; O x y r, a circle; E x y rx ry, an ellipse;
    // R x y w h r, a rounded rectangle; S x y points outer inner, a star.
    Canvas& path(std::string_view commands);

    void fill(const Paint& paint);
    void stroke(const Paint& paint, double width);
    // Fills, with an edge that lies outside the shape.
    void fill(const Paint& paint, Colour edge, double width);
    // Uses up the path as the limit of what `draw` does.
    void clip(const std::function<void()>& draw);

    // Shrunk to the box's width if need be.
    void text(const std::string& text, Box box, const Lettering& lettering);
    double textWidth(const std::string& text, double size);
    void paste(const Canvas& other, Point corner, double alpha = 1);
    void shade(double share);
    void desaturate();

    // Runs `draw` with the origin at `origin`, scaled and then turned clockwise by `angle`.
    void transformed(Point origin, Point scale, double angle, const std::function<void()>& draw);
    // Runs `draw` in coordinates in which `view` just fits into `box`, centred.
    void fitted(Box view, Box box, const std::function<void()>& draw);

private:
    void use(const Paint& paint);

    Size extent;
    std::unique_ptr<_cairo, void (*)(_cairo*)> context;
    _cairo* cr;
};

Point polar(Point centre, double radius, double angle);
// Repeatable noise from 0 up to 1.
double noise(int seed, int index);

} // namespace art
