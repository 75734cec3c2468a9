#pragma once

#include "tests/support/Driver.h"

#include <map>
#include <random>

namespace drive {

/// A seeded source of choices that gives the same ones with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : source(seed) {}

    /// From 0 to count - 1.
    int roll(int count) { return static_cast<int>(source() % static_cast<unsigned>(std::max(count, 1))); }
    bool chance(int percent) { return roll(100) < percent; }
    const auto& pick(const auto& choices) { return choices[roll(static_cast<int>(std::ssize(choices)))]; }

private:
    std::mt19937 source;
};

/// Plays at random, but with curiosity: it taps what a finger can reach, and prefers what it has tapped least.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : dice(seed) {}

    /// One tap, drag, key or wait.
    void step(Driver& driver);

    /// Whether a finger on the node's middle lands on it. Finding out is a touch too, though a cancelled one.
    static bool canReach(engine::Node* node);

private:
    /// The middle of a widget that is not covered or, failing that, any point.
    engine::Vec2 aim();
    engine::Vec2 anyPoint();

    Dice dice;
    /// By the widget's kind, so that the rows of a long list count as one.
    std::map<std::string, int> taps;
};

} // namespace drive
