// Every kind of thing that a role can own, read once from the tables.
#pragma once

#include "practice/server/model/Player.h"

#include <map>
#include <string>
#include <vector>

namespace practice {

constexpr int kGreen = 1;
constexpr int kBlue = 2;
constexpr int kPurple = 3;
constexpr int kOrange = 4;

// What a card is good for; the numbers are the client's card "type".
enum class CardUse { Play = 1, Sparring = 2, Experience = 3, Souvenir = 4, Treasure = 5 };

enum class SkillType { Attack = 1, Defence, Both };

struct Team {
    int id = 0;
    std::string name;
    std::string division;
    int picture = 0;
};

struct CardKind {
    int id = 0;
    ItemType type{}; // PlayerCard, Shirt or Shorts
    CardUse use = CardUse::Play;
    std::string name;
    std::string description;
    int picture = 0;
    int quality = kGreen;
    int team = 0; // 0 unless the card plays
    int startExp = 0;
    int price = 0;

    // Players only.
    std::string bestPosition;
    SkillType skillType{};
    int skill = 0; // the id that stands for the type and the quality together
    int attackRatio = 0;
    int defenceRatio = 0;

    // Clothes only: the name of the player who gains most from them.
    std::string bestPlayer;
};

enum class ShoeEffect { Attack = 1, Defence, SkillChance, SkillBonus, AllRound };

struct ShoeKind {
    static constexpr int kTopGrade = 10;
    static constexpr int kPerGrade = 5;

    int id = 0;
    int grade = 0;
    ShoeEffect effect{};
    int percent = 0;

    // The same shoe one grade up, or 0.
    int next() const { return grade < kTopGrade ? id + kPerGrade : 0; }
};

// Turns a team's blue shirt or shorts into the purple ones.
struct FormulaKind {
    int id = 0;
    bool specific = true; // false: a team formula, which only the first compounding screen takes
    ItemType makes{};
    int team = 0;
    std::string name;
};

struct MaterialKind {
    int id = 0;
    std::string name;
    std::string picture;
    std::string description;
    int needed = 0; // for one compound
    int price = 0;  // diamonds for each one that is missing
};

struct BoxKind {
    int id = 0;
    std::string name;
    std::string description;
    int quality = 0;
    std::vector<Items> prizes; // one of them, at random
};

enum class TacticEffect { OwnAttack, OwnDefence, RivalAttack, RivalDefence };

struct TacticKind {
    int id = 0;
    std::string name;
    std::string description;
    TacticEffect effect{};
};

struct Catalogue {
    std::map<int, Team> teams;
    std::map<int, CardKind> cards;
    std::map<int, ShoeKind> shoes;
    std::map<int, FormulaKind> formulas;
    std::map<int, MaterialKind> materials;
    std::map<int, BoxKind> boxes;
    std::map<int, TacticKind> tactics;

    const CardKind& card(int id) const { return cards.at(id); }
    // Throws when there is none.
    const CardKind& card(ItemType type, std::string_view name, int quality) const;
    const CardKind& clothes(ItemType type, int team, int quality) const;
    // The cards of one type and quality that play, in order of id.
    std::vector<const CardKind*> playing(ItemType type, int quality) const;
};

const Catalogue& catalogue();

inline const CardKind& kindOf(const Card& card)
{
    return catalogue().card(card.kind);
}

constexpr int shoeId(int grade, ShoeEffect effect)
{
    return 30001 + (grade - 1) * ShoeKind::kPerGrade + (static_cast<int>(effect) - 1);
}

} // namespace practice
