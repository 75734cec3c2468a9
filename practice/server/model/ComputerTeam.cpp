/*
 * Builds an opponent from a name and a level alone, without dice. The level is set first, because
 * the growth of the cards, the clothes and the shoes is read back from the team. The sum of the
 * name's bytes then picks a place in the catalogue's list, and the entries after it, wrapping
 * round, fill the positions from 1 up.
 */
#include "practice/server/model/ComputerTeam.h"

#include "practice/server/model/Growth.h"

#include <algorithm>
#include <numeric>

namespace practice {
namespace {

constexpr int kLevelsPerMember = 10;
constexpr int kLevelsPerQuality = 25;
constexpr int kLevelsPerShoeGrade = 15;
constexpr int kDressedFromLevel = 20;
constexpr int kStarredFromLevel = 85;

Card& addGrownCard(Player& team, const CardKind& kind)
{
    Card& card = team.addCard(kind.id);
    // Team level 30 gives cards of level 16.
    card.exp = expForCardLevel(1 + team.level() / 2, kind.quality);
    card.star = team.level() >= kStarredFromLevel ? 1 : 0;
    return card;
}

void dress(Player& team, Card& member)
{
    const CardKind& kind = kindOf(member);
    for (const ItemType type : {ItemType::Shirt, ItemType::Shorts})
        member.worn(type) = addGrownCard(team, catalogue().clothes(type, kind.team, kind.quality)).id;
    // The position picks the effect, so it must be set before dressing.
    member.shoes = shoeId(team.level() / kLevelsPerShoeGrade, ShoeEffect{1 + member.position % ShoeKind::kPerGrade});
}

} // namespace

Player computerTeam(const std::string& name, int level)
{
    Player team{.nickname = name, .vipLevel = level / 10};
    team.setLevel(level);

    const auto players =
        catalogue().playing(ItemType::PlayerCard, std::min(kOrange, kGreen + level / kLevelsPerQuality));
    const std::size_t first = std::accumulate(name.begin(), name.end(), std::size_t{0},
                                              [](std::size_t sum, unsigned char byte) { return sum + byte; });
    // Each member joins halfway through a ten: level 4 gives one, level 5 two, and level 85 the
    // full ten.
    const int size = std::min(Player::kPositions, 1 + (level + kLevelsPerMember / 2) / kLevelsPerMember);
    for (int position = 1; position <= size; ++position) {
        Card& member = addGrownCard(team, *players[(first + position) % players.size()]);
        member.position = position;
        if (level >= kDressedFromLevel)
            dress(team, member);
    }
    return team;
}

} // namespace practice
