// How cards grow: the curves behind the level table, and what a card is worth in a match.
#pragma once

#include "practice/server/model/Catalogue.h"

namespace practice {

constexpr int kMaxStar = 3;
// One above the highest cap, so that a card at its cap still has a next level to measure its progress by.
constexpr int kTableLevels = 76;
// Well past the table's end, yet small enough for the client's single-precision preview to be exact.
constexpr int kMaxCardExp = 500'000;
constexpr int kTrainingPerLevel = 1000;

// The total experience at which a card reaches a level.
int expForCardLevel(int level, int quality);
int levelCap(const Card& card);
int levelOf(const Card& card);
// The percentage of its experience that a card passes on as material.
int expPassedOn(const CardKind& kind);
int salePrice(const Card& card);

// A player's attack or defence, in percent of his ratio.
int playerFactor(int level, int star);
// A shirt's attack, or the defence of shorts.
int clothesValue(int level, int quality, int star);
// What a clothes card adds to its wearer's skill chance and bonus, in percent.
int clothesSkillBonus(const CardKind& kind);
// The skill quality is 0 to 3; the results are percentages.
int skillChance(int level, int skillQuality);
int skillBonus(int level, int skillQuality, SkillType type);

// What special training has added to a ratio.
int trainedRatio(int training);
int attackRatio(const Card& card);
int defenceRatio(const Card& card);

// By how many percent the role's tactics have this effect.
int tacticPercent(const Player& player, TacticEffect effect);

// Attack or defence, by where it comes from.
struct Rating {
    int base = 0;
    int clothes = 0;
    int shoes = 0;
    int level = 0;
    int tactics = 0;

    int total() const { return base + clothes + shoes + level + tactics; }
    bool operator==(const Rating&) const = default;
};

struct Strength {
    Rating attack;
    Rating defence;
    // In percent; a skill that leaves attack or defence alone has 0 there.
    int skillChance = 0;
    int skillAttack = 0;
    int skillDefence = 0;
    bool wearsBestShirt = false;
    bool wearsBestShorts = false;

    bool operator==(const Strength&) const = default;
};

// The role's level and tactics count only for players in the team. A computer team is a Player that is never saved.
Strength strengthOf(const Player& owner, const Card& card);

} // namespace practice
