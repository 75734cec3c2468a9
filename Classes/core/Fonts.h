// The game's system fonts, as text styles: Label::create(name, font::trebuchet(24, kBlack)).
#pragma once

#include "engine/scene/Label.h"

namespace font {

struct Face {
    constexpr engine::TextStyle operator()(float size, engine::Color color = engine::kWhite, engine::Size box = {},
                                           engine::Align align = engine::Align::Left,
                                           engine::VerticalAlign verticalAlign = engine::VerticalAlign::Top) const
    {
        return {size, color, box, align, verticalAlign, name};
    }

    std::string_view name;
};

inline constexpr Face trebuchet{"TrebuchetMS-Bold"};
inline constexpr Face verdana{"Verdana-Bold"};
inline constexpr Face arialRounded{"ArialRoundedMTBold"};

/// The bitmap font of most numbers.
inline constexpr char kNumbers[] = "fonts/number.fnt";

} // namespace font
