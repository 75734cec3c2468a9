// Tactics: each level is bought with coins, and is worth one percent.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

constexpr int kMaxLevel = 30;

int upgradePrice(int level)
{
    return 1000 * (level + 1);
}

Json tacticRecord(const Player& player, const TacticKind& tactic)
{
    const int level = countIn(player.tacticLevels, tactic.id);
    const bool helpsOwnTeam = tactic.effect == TacticEffect::OwnAttack || tactic.effect == TacticEffect::OwnDefence;
    return {{"tid", tactic.id},
            {"t_name", tactic.name},
            {"t_ico", tactic.id},
            {"t_desc", concat(tactic.name, "：", tactic.description, level, "%")},
            {"level", level},
            {"need_coin", upgradePrice(level)},
            {"type", helpsOwnTeam ? 1 : 2}};
}

Json list(Call& call)
{
    Json records;
    for (const auto& [id, tactic] : catalogue().tactics)
        records.push_back(tacticRecord(call.player(), tactic));
    return records;
}

Json upgrade(Call& call)
{
    Player& player = call.player();
    const TacticKind& tactic = lookUp(catalogue().tactics, call.form.number("tid"), "没有这个战术");
    int& level = player.tacticLevels[tactic.id];
    require(level < kMaxLevel, "这个战术已经满级了");
    require(level < player.level(), "战术等级不能超过球队等级");
    call.spend(ItemType::Coins, upgradePrice(level));
    ++level;

    Json data = tacticRecord(player, tactic);
    data["user_info"] = call.profile(Scope::Changes);
    data["role_cards"] = cardRecords(player, player.team());
    return data;
}

} // namespace

void addTactics(Routes& routes)
{
    routes.add("/tactics/myTactics", list);
    routes.add("/tactics/upTactics", upgrade);
}

} // namespace practice
