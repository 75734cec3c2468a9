// The library of small symbols, all in one outlined look.
#pragma once

#include "practice/art/Canvas.h"

namespace art {

bool isPictogram(std::string_view name);
// As large as fits the box, in its own main colour unless given another.
void drawPictogram(Canvas& canvas, std::string_view name, Box box, std::optional<Colour> colour = {});

} // namespace art
