/*
 * Computes overlaps, enclosing boxes and inverse transforms; nothing here keeps state, and the
 * results are new values.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const
{
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Without the clamp, spans 0..2 and 5..6 would give a width of 2 - 5 = -3.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Rect Rect::united(const Rect& other) const
{
    const Vec2 low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
    const Vec2 high{std::max(right(), other.right()), std::max(top(), other.top())};
    return {low, {high.x - low.x, high.y - low.y}};
}

Rect Affine::bounds(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Only the negative parts of the two edges move the lowest corner. A quarter turn of a 4 by 2
    // box has edges (0, 4) and (-2, 0), so the corner moves by (-2, 0) and the box becomes 2 by 4.
    const Vec2 toLowest{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin) + toLowest, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Affine Affine::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{}, {}, {-1e9f, -1e9f}};
    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Must follow the axes, because direction() uses the inverted ones.
    result.origin = -result.direction(origin);
    return result;
}

} // namespace engine
