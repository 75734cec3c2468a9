// The tables from which the client previews levels, skills, shoes and team positions.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// Builds one answer from tables and growth formulas alone, without reading the call, so it is the
// same for every role. For each level, levelRows adds a player row and a clothes row per quality,
// then a row per skill type, all shaped by levelRow. The shoes and the levels that open positions
// follow in lists of their own.
enum class RowKind { Player = 1, Clothes, Skill };

// The columns g0 to g3 and f0 to f3 go by star, or for skills by quality.
template <class First, class Second>
Json levelRow(RowKind kind, int group, int level, int exp, First g, Second f)
{
    Json row{{"t", kind}, {"p", group}, {"d", level}, {"j", exp}};
    // The bound is inclusive. Skill rows share it, so their qualities must fit the same columns as
    // the stars.
    for (int column = 0; column <= kMaxStar; ++column) {
        row[concat("g", column)] = g(column);
        row[concat("f", column)] = f(column);
    }
    return row;
}

Json levelRows()
{
    Json rows;
    for (int level = 1; level <= kTableLevels; ++level) {
        for (int quality = kGreen; quality <= kOrange; ++quality) {
            const int exp = expForCardLevel(level, quality);
            // These capture the loop variables by reference, which is fine because levelRow calls
            // them before it returns.
            const auto player = [&](int star) { return playerFactor(level, star); };
            const auto clothes = [&](int star) { return clothesValue(level, quality, star); };
            // Players have one factor for both column sets, so the same function is passed twice.
            rows.push_back(levelRow(RowKind::Player, quality, level, exp, player, player));
            rows.push_back(levelRow(RowKind::Clothes, quality, level, exp, clothes, clothes));
        }
        for (const SkillType type : {SkillType::Attack, SkillType::Defence, SkillType::Both}) {
            const auto chance = [&](int quality) { return skillChance(level, quality); };
            const auto bonus = [&](int quality) { return skillBonus(level, quality, type); };
            // Quality runs across the columns here and the group holds the skill type, so the row
            // has room for one experience value, that of green.
            rows.push_back(
                levelRow(RowKind::Skill, static_cast<int>(type), level, expForCardLevel(level, kGreen), chance, bonus));
        }
    }
    return rows;
}

Json configuration(Call&)
{
    Json data{{"pop_notice", false}};
    data["attack_append"] = levelRows();
    // The best shoes have next_level 0, the value on which combineShoes refuses.
    for (const auto& [id, shoe] : catalogue().shoes)
        data["shoes_conf"].push_back({{"shoes_id", id},
                                      {"act_type", shoe.effect},
                                      {"grade", shoe.grade},
                                      {"effect", shoe.percent},
                                      {"next_level", shoe.next()}});
    for (int position = 1; position <= Player::kPositions; ++position)
        data["pos_level"].push_back({{"pos", position}, {"need_level", levelForPosition(position)}});
    return data;
}

} // namespace

void addConfiguration(Routes& routes)
{
    routes.add("/user/attackAppendConf", configuration, Access::Account);
}

} // namespace practice
