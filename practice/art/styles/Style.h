// A style draws one layer of a picture. Each source in this folder offers a table of them.
#pragma once

#include "practice/art/Canvas.h"

namespace art {

// What a style works with.
struct Brush {
    Canvas& canvas;
    const Layer& layer;
    Box box;
    double time;  // through a sheet's frames: 0 in the first, 1 in the last
    double phase; // the same for loops: it would reach 1 in the frame after the last

    double option(std::string_view name, double otherwise) const { return layer.option(name, otherwise, time); }
    // Writes in the layer's text size, ink and alignment where it has them, else in those of `usual`.
    void write(const std::string& text, Box area, Lettering usual) const;
    // The layer's pictogram and caption side by side, to be read against `ground`.
    void label(Box area, double textSize, Colour ground) const;
};

struct Style {
    std::string_view name;
    void (*draw)(const Brush&);
    std::string_view variants = ""; // separated by blanks
};

std::span<const Style> chromeStyles();
std::span<const Style> cardStyles();
std::span<const Style> sceneryStyles();
std::span<const Style> figureStyles();
std::span<const Style> effectStyles();

const Style* findStyle(std::string_view name);
Canvas drawPicture(const Entry& entry, int frame = 0);

// The outline that sets off letters in this ink.
Colour edgeFor(Colour ink);
void drawGlow(Canvas& canvas, Box box, Colour colour);
void drawRays(Canvas& canvas, Point centre, double radius, Colour colour, double angle = 0);

} // namespace art
