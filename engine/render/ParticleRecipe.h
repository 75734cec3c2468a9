#pragma once

#include "engine/render/Renderer.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

/// What a particle file says. Times are in seconds and angles in degrees.
struct ParticleRecipe {
    /// A value that differs from particle to particle.
    struct Spread {
        float mean = 0;
        float variance = 0;

        float pick() const;
    };

    /// Nothing when the file or its picture is missing or corrupt.
    static std::optional<ParticleRecipe> load(std::string_view path);

    /// The whole picture.
    Ref<SpriteFrame> picture;
    Blend blend;
    int capacity = 0;
    float duration = 0; ///< below 0: for ever
    Spread lifespan;
    Spread sourceX, sourceY;
    Spread angle;
    Spread startSize, finishSize; ///< a finish of -1 keeps the start
    Spread startSpin, finishSpin;
    std::array<Spread, 4> startColor, finishColor;

    bool orbits = false;
    // In flight:
    Vec2 gravity;
    Spread speed, radialAcceleration, tangentialAcceleration;
    // In orbit:
    Spread startRadius, finishRadius, angularSpeed;
};

} // namespace engine
