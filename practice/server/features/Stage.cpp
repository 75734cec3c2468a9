#include "practice/server/features/Stage.h"

#include "practice/server/features/Feature.h"
#include "practice/server/model/ComputerTeam.h"

namespace practice {
namespace {

constexpr int kRareDropPercent = 20;
// The client starts a guide on seeing exactly these levels.
constexpr int kGuidedLevels[] = {10, 15, 20};

// No stage leaps over a guided level, and one that starts a guide of its own stops just short of it.
int pacedExp(const Player& player, const Stage& stage)
{
    for (const int level : kGuidedLevels)
        if (player.level() < level)
            return std::min(stage.exp, expForRoleLevel(stage.startsGuide ? level : level + 1) - 1 - player.exp);
    return stage.exp;
}

} // namespace

std::string Stage::shownDrops() const
{
    Items all = rareDrops;
    all.insert(all.end(), drops.begin(), drops.end());
    return pack(all);
}

Stage stageOf(const Json& row, const std::string& rival, int stamina)
{
    const int level = row.at("level");
    return {.rival = rival,
            .level = level,
            .stamina = stamina,
            .exp = 80 + 10 * level,
            .coins = 400 + 100 * level,
            .drops = parseItems(row.value("drop", "")),
            .rareDrops = parseItems(row.value("rare", ""))};
}

Match fight(Call& call, const Stage& stage)
{
    call.spend(ItemType::Stamina, stage.stamina);
    Match match = playMatch(call.player(), computerTeam(stage.rival, stage.level), call.dice);
    match.replay["reward"] = match.won ? pack(reward(call, stage)) : "";
    return match;
}

Items reward(Call& call, const Stage& stage)
{
    Items prize{amount(ItemType::Experience, pacedExp(call.player(), stage)), amount(ItemType::Coins, stage.coins)};
    prize.insert(prize.end(), stage.drops.begin(), stage.drops.end());
    for (const Item& item : stage.rareDrops)
        if (call.dice.chance(kRareDropPercent))
            prize.push_back(item);
    return call.grant(prize);
}

Json battleAnswer(Call& call, const Match& match)
{
    Json data = call.changes();
    data["battle"] = match.replay;
    return data;
}

} // namespace practice
