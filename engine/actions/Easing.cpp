#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Ease lists each family as in, out, in-out. A family is defined by its "in" curve; the other two are mirror images.
enum Variant { In, Out, InOut, kVariants };

float bounceIn(float t)
{
    // Four parabolic hops under one gravity, each a quarter as high as the one that follows it.
    constexpr float kSpan = 2.75f;
    struct Hop {
        float peak, height;
    };
    for (const Hop hop : {Hop{0.125f, 1 / 64.f}, Hop{0.5f, 1 / 16.f}, Hop{1.25f, 1 / 4.f}, Hop{kSpan, 1}}) {
        const float fromPeak = t * kSpan - hop.peak;
        if (fromPeak * fromPeak <= hop.height)
            return hop.height - fromPeak * fromPeak;
    }
    return 0;
}

float elasticIn(float t)
{
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float backIn(float t)
{
    constexpr float kPull = 1.70158f; // draws back by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

constexpr float (*kInCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    bounceIn,
    elasticIn,
    backIn,
    [](float t) { return t * t * t * t * t; },
};

} // namespace

float applyEase(Ease curve, float progress)
{
    if (progress <= 0 || progress >= 1)
        return progress;
    const auto in = kInCurves[static_cast<int>(curve) / kVariants];
    switch (static_cast<int>(curve) % kVariants) {
    case In: return in(progress);
    case Out: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

Ease mirrored(Ease curve)
{
    const int index = static_cast<int>(curve);
    const int variant = index % kVariants;
    return static_cast<Ease>(variant == In ? index + 1 : variant == Out ? index - 1 : index);
}

} // namespace engine
