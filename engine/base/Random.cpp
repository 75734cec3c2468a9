#include "engine/base/Random.h"

#include <random>

namespace engine::random {
namespace {

// The standard fixes this generator's output but not its distributions', so the ranges are cut by hand.
std::mt19937& generator()
{
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seed(std::uint32_t value)
{
    generator().seed(value);
}

std::uint32_t next()
{
    return static_cast<std::uint32_t>(generator()());
}

int below(int count)
{
    return count > 0 ? static_cast<int>(next() % static_cast<std::uint32_t>(count)) : 0;
}

float between(float low, float high)
{
    return low + (high - low) * static_cast<float>(next() / double{UINT32_MAX});
}

} // namespace engine::random
