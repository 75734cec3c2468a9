// The server's source of chance. A seed gives the same rolls with every standard library.
#pragma once

#include <cstdint>
#include <random>

namespace practice {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator(seed) {}

    // Both ends included.
    int between(int low, int high) { return low + static_cast<int>(generator() % (high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <class List>
    auto pick(const List& list)
    {
        return list[between(0, static_cast<int>(list.size()) - 1)];
    }

private:
    std::mt19937 generator;
};

} // namespace practice
