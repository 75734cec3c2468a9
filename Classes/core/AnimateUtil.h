// Frame animations from sprite sheets. Each plays once, `delay` seconds a frame, and skips frames that are unknown.
#pragma once

#include "engine/actions/Action.h"

#include <string>
#include <string_view>

class AnimateUtil {
public:
    /// All the sheet's frames, in byte order of their names. Null when the sheet lists none.
    static engine::Action actionWith(std::string_view sheet, float delay);
    /// The frames of all the sheets, merged in byte order of their names. Null without a sheet.
    static engine::Action actionWithFiles(const std::vector<std::string>& sheets, float delay);
    /// Frames that are already loaded, in the order given.
    static engine::Action actionWith(const std::vector<std::string>& names, float delay);
    /// The frames "<prefix><number>.png" from start to end, up or down, each number padded to `digits`.
    static engine::Action actionWith(std::string_view sheet, const char* prefix, int start, int end, int digits,
                                     float delay);
};
