// The teams' colours, and the shirts, shorts and shoes that figures wear and cards show.
#pragma once

#include "practice/art/Canvas.h"

namespace art {

struct Kit {
    Colour main, trim;
    int pattern = 0;

    // Teams count from 1; after the thirtieth they come round again.
    static Kit ofTeam(int team);

    // Each draws on a square of 100.
    void drawShirt(Canvas& canvas, const std::string& number) const;
    void drawShorts(Canvas& canvas) const;
    // Grades run from 1 to 10, and each adds a little finery.
    void drawShoe(Canvas& canvas, int grade) const;
};

} // namespace art
