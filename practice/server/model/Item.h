// Anything that can be granted or spent, and its packed form "type:id:count".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace practice {

enum class ItemType {
    Coins = 1,
    Diamonds = 2,
    Stamina = 3,
    Experience = 4,
    PlayerCard = 6,
    Shirt = 7,
    Shorts = 8,
    Shoes = 9,
    GreenPlayerFragment = 10,
    BluePlayerFragment = 11,
    PurplePlayerFragment = 12,
    OrangePlayerFragment = 13,
    ShirtFragment = 14,
    ShortsFragment = 15,
    PurpleShirtFragment = 16,
    PurpleShortsFragment = 17,
    OrangeShirtFragment = 18,
    OrangeShortsFragment = 19,
    ArenaPoints = 20,
    Formula = 21,
    Material = 22,
    Box = 25,
    // The client has no code for these two, so they are never packed for it.
    Manual = 101,
    Skip = 102,
};

struct Item {
    ItemType type{};
    int id = 0;
    int count = 0;
    // With id 0, cards are drawn from this range of qualities and shoes from this range of grades.
    int low = 0;
    int high = 0;
};

using Items = std::vector<Item>;

// What one request that the server acted on granted, with the random items drawn.
struct Granted {
    std::string path;
    std::vector<int> cards;                        // the ids of the new cards
    std::map<std::pair<ItemType, int>, int> items; // counts of the rest by type and id, which is 0 for fragments
    int diamonds = 0;
    int coins = 0;
    int stamina = 0; // with what a level-up gives
    // The mails asking for attention, as its answer counted them; none when the answer told nothing of the mail.
    std::optional<int> mailCount;
};

// An amount of something that needs no id.
inline Item amount(ItemType type, int count)
{
    return {.type = type, .count = count};
}

inline bool isCard(ItemType type)
{
    return type == ItemType::PlayerCard || type == ItemType::Shirt || type == ItemType::Shorts;
}

// Reads the tables' form: "type:id:count" or "type:low|high:count", joined by commas. Throws on anything else.
Items parseItems(std::string_view text);

// Writes the client's form, with the names, pictures and qualities that its icons need.
std::string pack(const Items& items);

std::string nameOf(const Item& item);

} // namespace practice
