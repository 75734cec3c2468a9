#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A bar that is filled from the left up to a knob.
class Slider : public Widget {
public:
    static Slider* create(std::string_view bar, std::string_view fill, std::string_view knob = {});

    int getPercent() const;
    /// Clamped to 0 .. 100.
    void setPercent(int value);
};

} // namespace engine
