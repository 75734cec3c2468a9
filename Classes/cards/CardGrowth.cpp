/*
 * Works out what a card gains from levelling. Materials are turned into a cost and an experience
 * sum, previewLevel adds that experience to the card's own and finds the level in the table, and
 * statAt gives the stats at a level. Sums are saturated or truncated to int, and storeGrownCards
 * puts the server's answer in the store.
 */
#include "Classes/cards/CardGrowth.h"

#include "Classes/data/DataCenter.h"
#include "Classes/data/Quality.h"
#include "Classes/data/Saturate.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

const LevelConfig* rowAt(const Card& card, int level)
{
    return DataCenter::getInstance()->getLevelConfigBy(level, card.card_quality, card.traits().levelKind);
}

std::int64_t hundredthsOfExp(const Card& material)
{
    // Widened before multiplying, so the product cannot overflow int. An experience of 250 at an
    // exchange of 50 gives 12500 hundredths, which is 125.
    return std::int64_t{material.getTotalExp()} * material.exp_exchange;
}

} // namespace

namespace cards {

std::span<const Stat> statsOf(CardKind kind)
{
    static constexpr Stat kStats[] = {Stat::Attack, Stat::Defence};
    const std::span<const Stat> both = kStats;
    if (kind == CardKind::Role)
        return both;
    return kind == CardKind::Shirt ? both.first(1) : both.last(1);
}

int statAt(const Card& card, Stat stat, int level)
{
    if (const auto* player = dynamic_cast<const RoleCard*>(&card)) {
        // The level is changed on a copy, so the card itself keeps its own.
        RoleCard grown = *player;
        grown.card_level = level;
        const DataCenter* store = DataCenter::getInstance();
        return stat == Stat::Attack ? store->getRoleConfigAttack(&grown) : store->getRoleConfigDefence(&grown);
    }
    const LevelConfig* row = rowAt(card, level);
    if (!row)
        return 0;
    return stat == Stat::Attack ? row->attackAt(card.star) : row->defenceAt(card.star);
}

int levelCap(const Card& card)
{
    constexpr int kStarlessCaps[] = {40, 50, 60, 60};
    const int index = std::clamp(card.card_quality, quality::kGreen, quality::kOrange) - quality::kGreen;
    // Quality 3 with 2 stars gives 60 + 2 * 5 = 70.
    return saturatedSum(kStarlessCaps[index], std::int64_t{card.star} * kLevelsPerStar);
}

int levellingCost(const Vector<Card>& materials)
{
    int cost = 0;
    // Dividing inside the loop rounds each card down: two cards of 150 hundredths cost 1 + 1 = 2,
    // not 3.
    for (const Card* material : materials)
        cost = saturatedSum(cost, hundredthsOfExp(*material) / 100);
    return cost;
}

int levellingExp(const Vector<Card>& materials)
{
    int exp = 0;
    // The running sum is truncated after each card. It is worked in float, so large sums can lose
    // units that the cost above keeps.
    for (const Card* material : materials)
        exp = truncateToInt(static_cast<float>(exp) + static_cast<float>(hundredthsOfExp(*material)) * 0.01f);
    return exp;
}

LevelPreview previewLevel(const Card& card, int gainedExp)
{
    const int exp = saturatedSum(card.getTotalExp(), gainedExp);
    const int reached = DataCenter::getInstance()->getLevelByExp(card.card_quality, card.traits().levelKind, exp);
    if (reached == 0)
        return {};

    // Past the cap, the level shown is the cap, but the percentage still counts the full
    // experience.
    const int level = std::min(reached, levelCap(card));
    LevelPreview preview{.capped = level < reached};
    const LevelConfig* row = rowAt(card, level);
    if (!row)
        return preview;

    preview.level = level;
    if (const LevelConfig* next = rowAt(card, saturatedSum(level, 1))) {
        const std::int64_t start = row->j;
        // With rows starting at 1000 and 1500, an experience of 1200 gives 40, and a capped 1800
        // gives 160. Equal starts would divide by zero, so they count as 100. Without a next row
        // the percentage stays 0.
        preview.percent = next->j == start ? 100 : saturate((exp - start) * 100 / (next->j - start));
    }
    return preview;
}

void storeGrownCards(CardKind kind, const Json& data)
{
    DataCenter* store = DataCenter::getInstance();
    store->updateSomeCards(kind, data[traitsOf(kind).answerKey]);
    if (kind != CardKind::Role)
        store->updateSomeRoleCards(data["role_cards"]);
}

} // namespace cards
