// Shirt cards, which add attack, and shorts cards, which add defence: two types over one implementation.
#pragma once

#include "Classes/data/Card.h"

class ClothesCard : public Card {
public:
    void loadFromValue(const engine::Json& json) override;

    const std::string& getName() const override { return name; }
    const std::string& getPicture() const override { return pic; }
    int getLevel() const override { return level; }
    int getTotalExp() const override { return total_exp; }
    int getTotalCoin() const override { return total_coin; }

    std::string name;
    std::string pic;
    int level = 0;
    int total_exp = 0;
    std::string exp_ratio;
    int total_coin = 0;
    std::string team_name;   ///< players of this team gain 5 % in it
    std::string best_player; ///< this player gains 10 % in it
};

class ShirtCard : public ClothesCard {
public:
    static constexpr CardKind kKind = CardKind::Shirt;

    CardKind getKind() const override { return kKind; }
};

class ShortsCard : public ClothesCard {
public:
    static constexpr CardKind kKind = CardKind::Shorts;

    CardKind getKind() const override { return kKind; }
};
