// The one source of chance, so that a seed replays a whole run.
#pragma once

#include <cstdint>

namespace engine::random {

void seed(std::uint32_t value);

std::uint32_t next();
/// Uniform in 0 .. count - 1; 0 when count is not positive.
int below(int count);
/// Uniform in low .. high.
float between(float low, float high);

} // namespace engine::random
