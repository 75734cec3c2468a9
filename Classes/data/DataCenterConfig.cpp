// The configuration tables, and the values that are worked out from the level table.
#include "Classes/data/DataCenter.h"

#include "Classes/data/RecordList.h"
#include "Classes/data/Saturate.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

// Keeps the configuration tables and works out card and skill values from the level table. A row
// is found by level, quality and kind; rowOf takes these from a card, and the attack, defence,
// clothes and rate getters read the row, giving 0 when there is none. Skills share the table:
// their id is split into a type and a quality, and the type then stands in the quality's place in
// the lookup.
constexpr int kFirstSkillId = 50001;

const LevelConfig* rowOf(const DataCenter& store, const Card& card, int levelsAhead = 0)
{
    // Level 5 with levelsAhead 1 asks for the row of level 6. The saturated sum keeps a huge level
    // from overflowing.
    const int level = saturatedSum(card.getLevel(), levelsAhead);
    return store.getLevelConfigBy(level, card.card_quality, card.traits().levelKind);
}

/// In single precision throughout: the same constant widened to a double would turn 10000 into 99.
int percentOf(int value, int percent)
{
    // The product is formed in 64 bits, as 100000 times 30000 would overflow an int. The fraction
    // is cut off: 25 percent of 155 gives 38, not 39.
    return truncateToInt(static_cast<float>(std::int64_t{value} * percent) * 0.01f);
}

} // namespace

void DataCenter::updateLevelConfigs(const Json& rows)
{
    records::replace(levelConfigs, rows);
}

void DataCenter::updatePosLevels(const Json& rows)
{
    records::replace(posLevels, rows);
}

void DataCenter::updateStrategyArray(const Json& rows)
{
    records::replace(strategies, rows);
}

LevelConfig* DataCenter::getLevelConfigBy(int level, int quality, int kind) const
{
    return records::findIf(levelConfigs,
                           [&](const LevelConfig& row) { return row.d == level && row.p == quality && row.t == kind; });
}

LevelConfig* DataCenter::getLevelConfigBySkillId(int level, int skillId) const
{
    int type = 0;
    int quality = 0;
    getSkillTypeAndQualityBySkillId(type, quality, skillId);
    // The decoded quality is not needed to find the row; getSkillInfoByLevel uses it afterwards to
    // choose a text within the row.
    return getLevelConfigBy(level, type, LevelConfig::kSkillKind);
}

PosLevel* DataCenter::getPosLevelByPos(int position) const
{
    return records::find(posLevels, &PosLevel::pos, position);
}

Strategy* DataCenter::getStrategyById(int id) const
{
    return records::find(strategies, &Strategy::tid, id);
}

// The rows of one quality and kind must be stored by rising j, because the walk stops at the first
// one above exp. With j of 0, 100 and 300, an exp of 150 gives the second row's level. The first
// row is taken whatever its j, and 0 means that no row fits.
int DataCenter::getLevelByExp(int quality, int kind, int exp) const
{
    const LevelConfig* reached = nullptr;
    for (const LevelConfig* row : levelConfigs) {
        if (row->p != quality || row->t != kind)
            continue;
        if (reached && row->j > exp)
            break;
        reached = row;
    }
    return reached ? reached->d : 0;
}

void DataCenter::getSkillTypeAndQualityBySkillId(int& type, int& quality, int skillId)
{
    const int offset = saturatedDifference(skillId, kFirstSkillId);
    // Types count from 1 and qualities from 0, so the id 50001 gives type 1 and quality 0.
    type = offset / LevelConfig::kColumns + 1;
    quality = offset % LevelConfig::kColumns;
}

std::string DataCenter::getSkillInfoByLevel(int level, int skillId) const
{
    constexpr const char* kAbilities[] = {"进攻能力", "防守能力", "攻防能力各"};
    int type = 0;
    int quality = 0;
    getSkillTypeAndQualityBySkillId(type, quality, skillId);
    const LevelConfig* row = getLevelConfigBySkillId(level, skillId);
    // The type is used as an index into kAbilities below, so ids far under the first skill's or
    // beyond the third type must stop here.
    if (!row || type < 1 || type > std::ssize(kAbilities))
        return {};

    // The ids just below the first skill's have type 1 and a negative quality.
    const char* chance = quality < 0 ? "" : row->gText[quality].c_str();
    const char* bonus = quality < 0 ? "" : row->fText[quality].c_str();
    return format("%s%%几率触发%s+%s%%", chance, kAbilities[type - 1], bonus);
}

// The card must not be null. Its attack_ratio is the percentage taken of the row's attack for its
// star; getRoleConfigDefence does the same with append_ratio.
int DataCenter::getRoleConfigAttack(const RoleCard* card) const
{
    const LevelConfig* row = rowOf(*this, *card);
    return row ? percentOf(card->attack_ratio, row->attackAt(card->star)) : 0;
}

int DataCenter::getRoleConfigDefence(const RoleCard* card) const
{
    const LevelConfig* row = rowOf(*this, *card);
    return row ? percentOf(card->append_ratio, row->defenceAt(card->star)) : 0;
}

int DataCenter::getClothesConfigValue(const ClothesCard* card) const
{
    const LevelConfig* row = rowOf(*this, *card);
    if (!row)
        return 0;
    return card->getKind() == CardKind::Shirt ? row->attackAt(card->star) : row->defenceAt(card->star);
}

int DataCenter::getConfigRate(const Card* card) const
{
    const LevelConfig* current = rowOf(*this, *card);
    if (!current)
        return 0;
    const LevelConfig* next = rowOf(*this, *card, 1);
    // Without a next row the card is at the top level, and an equal j would divide by zero; both
    // count as complete.
    if (!next || next->j == current->j)
        return 100;
    // Being 64 bits wide, start keeps the multiplication by 100 from overflowing. From 200 to 300,
    // a total of 250 gives 50.
    const std::int64_t start = current->j;
    return saturate((card->getTotalExp() - start) * 100 / (next->j - start));
}
