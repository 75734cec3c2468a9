// One team's three digit tiles on the scoreboard of an early playback. The tiles belong to the screen.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <array>

class ScoreTiles {
public:
    /// Without a picture the tiles are blank.
    void build(engine::Node& screen, engine::Vec2 tensAt, engine::SpriteFrame* picture);
    engine::Vec2 getTensPosition() const { return digits[1]->getPosition(); }

    /// Writes the score on the tiles, if it lies between 0 and 999.
    void setScore(int score);
    /// Flips the tiles that differ through the frames of the score sheet, and returns how long that takes.
    float flip(int from, int to);

private:
    static constexpr int kPlaces = 3;

    static std::array<int, kPlaces> digitsOf(int score) { return {score / 100, score % 100 / 10, score % 10}; }

    std::array<engine::Sprite*, kPlaces> digits{};
    std::array<engine::Label*, kPlaces> labels{};
};
