// The rules of levelling, as the client previews them. The server works out the real result.
#pragma once

#include "Classes/data/Card.h"

#include <span>

namespace cards {

inline constexpr int kLevelsPerStar = 5;

enum class Stat { Attack, Defence };

/// A player has both, a shirt attack, and shorts defence.
std::span<const Stat> statsOf(CardKind kind);
/// What the level table gives the card, with its stars, at that level; 0 without a row.
int statAt(const Card& card, Stat stat, int level);
/// A quality outside 1 to 4 counts as the nearest that exists.
int levelCap(const Card& card);

/// The coins that consuming the materials costs, and the experience that they pass on. Each card is rounded down.
int levellingCost(const engine::Vector<Card>& materials);
int levellingExp(const engine::Vector<Card>& materials);

struct LevelPreview {
    int level = 0;   ///< 0 when the level table cannot tell
    int percent = 0; ///< of the way to the next level; above 100 when capped
    bool capped = false;
};

LevelPreview previewLevel(const Card& card, int gainedExp);

/// Stores the cards of that kind from an answer's data and, for clothes, the players who wear them.
void storeGrownCards(CardKind kind, const engine::Json& data);

} // namespace cards
