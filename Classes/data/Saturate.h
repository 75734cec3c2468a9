// Arithmetic on the server's numbers is done in 64 bits and brought back here, so that no answer can overflow it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int saturate(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int saturatedSum(std::int64_t a, std::int64_t b)
{
    return saturate(a + b);
}

constexpr int saturatedDifference(std::int64_t a, std::int64_t b)
{
    return saturate(a - b);
}
