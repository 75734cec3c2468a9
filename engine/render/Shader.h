#pragma once

#include "engine/base/Object.h"

#include <string_view>

namespace engine {

/// A GLSL ES program for sprites, with the attributes `position`, `colour` and `texCoord` (indices 0, 1 and 2) and
/// the uniforms `projection` and `picture`. Colours are premultiplied by alpha.
class Shader : public Object {
public:
    /// Null when a file is missing. Asking for the same pair again is cheap.
    static Shader* load(std::string_view vertexPath, std::string_view fragmentPath);
};

} // namespace engine
