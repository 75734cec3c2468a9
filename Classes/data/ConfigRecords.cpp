/*
 * Turns table rows into typed records. Plain fields are copied, packed strings are split on their
 * separators, and a level row's numbered keys are spread over arrays that attackAt and defenceAt
 * read through one bounds check.
 */
#include "Classes/data/ConfigRecords.h"

#include "Classes/data/Fields.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

int columnOf(const std::array<int, LevelConfig::kColumns>& values, int star)
{
    // The arrays hold four values, so a star of 3 reads the last one, while 4 or -1 gives 0
    // instead of reading outside them.
    return star >= 0 && star < LevelConfig::kColumns ? values[star] : 0;
}

} // namespace

void LevelConfig::loadFromValue(const Json& json)
{
    fields::always(json, "t", t);
    fields::always(json, "p", p);
    fields::always(json, "d", d);
    fields::always(json, "j", j);
    for (int column = 0; column < kColumns; ++column) {
        const Json& attack = json["g" + std::to_string(column)];
        const Json& defence = json["f" + std::to_string(column)];
        g[column] = attack.textInt();
        f[column] = defence.textInt();
        // Needs t, which is why the kind is read before the loop. Skill rows keep the text beside
        // the number; for other kinds the texts are left untouched.
        if (t == kSkillKind) {
            gText[column] = attack.text();
            fText[column] = defence.text();
        }
    }
}

int LevelConfig::attackAt(int star) const
{
    return columnOf(g, star);
}

int LevelConfig::defenceAt(int star) const
{
    return columnOf(f, star);
}

void PosLevel::loadFromValue(const Json& json)
{
    fields::always(json, "pos", pos);
    fields::always(json, "need_level", need_level);
}

void RankRuleItem::loadFromValue(const Json& json)
{
    const std::string& ranks = json["arena_no"].text();
    // "5" is one piece and sets rankFrom alone, so rankTo keeps its initial 0; "11-20" gives 11
    // and 20.
    if (const auto pieces = split(ranks, '-'); pieces.size() == 1)
        rankFrom = wholeNumber(pieces[0]);
    else
        fields::unpackPair(ranks, '-', rankFrom, rankTo);
    awards = split(json["arena_award"].text(), ',');
}

void VipAward::loadFromValue(const Json& json)
{
    fields::always(json, "level", level);
    fields::always(json, "reward", reward);
    fields::always(json, "privilege", privilege);
    status = static_cast<AwardStatus>(json["status"].textInt());
    // Both lists are cut from the strings read above, so those reads must come first.
    privileges = split(privilege, '|');
    rewards = split(reward, ',');
}

void Strategy::loadFromValue(const Json& json)
{
    fields::always(json, "tid", tid);
    fields::always(json, "t_name", t_name);
    fields::always(json, "t_ico", t_ico);
    fields::always(json, "t_desc", t_desc);
    fields::always(json, "level", level);
    fields::always(json, "need_coin", need_coin);
    fields::always(json, "type", type);
}
