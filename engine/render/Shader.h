#pragma once

#include "engine/base/Object.h"
#include "engine/render/Gpu.h"

#include <string>
#include <string_view>

namespace engine {

/// A GLSL ES program for sprites, with the attributes `position`, `colour` and `texCoord` (indices 0, 1 and 2) and
/// the uniforms `projection` (a mat4) and `picture`. Colours are premultiplied by alpha.
class Shader : public Object {
public:
    /// Null when a file is missing. Asking for the same pair again is cheap.
    static Shader* load(std::string_view vertexPath, std::string_view fragmentPath);
    static void clearCache();

    Shader(std::string name, std::string vertexSource, std::string fragmentSource);

    /// Makes it the current program, building it the first time. False when it does not build.
    bool use(const float (&projection)[16]);

private:
    bool build();

    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    GpuName program;
    int projectionUniform = -1;
    bool broken = false;
};

} // namespace engine
