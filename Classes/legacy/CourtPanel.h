// One side's panel over the court: the name, level, stars, attack and defence of the round's player.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <array>

class Member;

/// Indexes a player's two values, their rows on the panel, and a round's pair of raises.
enum Stat { kAttack, kDefence };

class CourtPanel : public engine::Sprite {
public:
    static constexpr float kY = 938;

    struct Row {
        engine::Label* title = nullptr;
        engine::BitmapLabel* value = nullptr;
    };

    /// The bottom side's panel is anchored at its left edge, the top side's at its right.
    static CourtPanel* create(bool isBtm, int quality, float levelY)
    {
        return engine::create<CourtPanel>(isBtm, quality, levelY);
    }

    void init(bool bottom, int quality, float levelY);

    /// A quality without a picture changes nothing.
    void setQuality(int quality);
    /// Everything but the two values.
    void showPlayer(const Member& member);
    void showValues(const std::array<int, 2>& values);
    void removeStars();
    const Row& getRow(Stat stat) const { return rows[stat]; }

private:
    bool isBtm = true;
    engine::Label* nameLabel = nullptr;
    engine::BitmapLabel* levelLabel = nullptr;
    std::array<Row, 2> rows;
    std::vector<engine::Sprite*> starSprites;
};
