// Everything that is saved about one role.
#pragma once

#include "practice/server/model/Item.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace practice {

// The two listed servers; the numbers are their ids.
enum class Realm { Fresh = 1, Veteran = 2 };

struct RoleKey {
    std::string account; // the platform's user id
    Realm realm = Realm::Fresh;
};

// A player, a shirt or a pair of shorts that a role owns.
struct Card {
    int id = 0;   // unique among the role's cards
    int kind = 0; // its id in the catalogue
    int exp = 0;
    int star = 0;

    // Players only. 0 is the bench, or nothing worn.
    int position = 0;
    int shirt = 0;
    int shorts = 0;
    int shoes = 0;
    int attackTraining = 0;
    int defenceTraining = 0;

    // The shirt or the shorts.
    int& worn(ItemType clothes) { return clothes == ItemType::Shirt ? shirt : shorts; }

    bool operator==(const Card&) const = default;
};

struct Player {
    static constexpr int kFullStamina = 120;
    static constexpr int kSecondsPerStamina = 300;
    static constexpr int kMaxLevel = 99;
    static constexpr int kPositions = 10;

    int id = 0;
    std::string nickname;
    int exp = 0;
    int vipLevel = 0;
    int totalPay = 0;

    int coins = 0;
    int diamonds = 0;
    int arenaPoints = 0;
    int manuals = 0;
    int skips = 0;
    int stamina = kFullStamina;
    std::int64_t staminaTime = 0; // when the next point began to build up

    std::map<int, Card> cards; // by id
    int lastCardId = 0;
    std::map<int, int> fragments;     // by item type
    std::map<int, int> cardFragments; // by the catalogue id of the purple card they make
    std::map<int, int> idleShoes;
    std::map<int, int> formulas;
    std::map<int, int> materials;
    std::map<int, int> boxes;
    std::map<int, int> tacticLevels;

    int day = 0; // the last day played, counted from 1970 in UTC
    int loginDays = 0;

    // What the features keep, under keys of their own.
    std::map<std::string, int> counters;
    std::map<std::string, int> today;          // emptied every day
    std::map<std::string, std::string> states; // JSON texts; see Call::state

    bool operator==(const Player&) const = default;

    int level() const;
    void setLevel(int level);
    int openPositions() const;

    // The card with this id; refuses the request unless the role owns it and it is of this type.
    Card& ownCard(int cardId, ItemType type);
    Card& addCard(int kind);
    // Takes the card off its wearer, and frees a player's shoes.
    void removeCard(int cardId);
    Card* cardAt(int position);
    Card* wearerOf(int clothesId);
    std::vector<const Card*> cardsOf(ItemType type) const;
    // The players in the team, by position.
    std::vector<const Card*> team() const;

    // The count of anything but cards; the item's own count is ignored.
    int& stock(const Item& item);
    // Adds the stamina that has built up until now.
    void restoreStamina(std::int64_t now);
    std::int64_t nextStaminaTime() const { return staminaTime + kSecondsPerStamina; }
};

// Reads a count without making an entry for it.
template <class Key>
int countIn(const std::map<Key, int>& counts, const std::type_identity_t<Key>& key)
{
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

// The total experience at which a role reaches a level: level 1 spans 100, and each later one 20 more.
constexpr int expForRoleLevel(int level)
{
    return (level - 1) * (10 * level + 80);
}

// The role level at which a team position opens.
constexpr int levelForPosition(int position)
{
    return position > 2 ? 10 * (position - 2) : 0;
}

} // namespace practice
