// The shoe configuration, and the pairs that the player owns of each kind.
#include "Classes/data/DataCenter.h"

#include "Classes/data/RecordList.h"
#include "Classes/data/Saturate.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

// Each player contributes at most one pair, because a card holds a single shoes_id.
int countWorn(const Vector<RoleCard>& players, int shoesId)
{
    return static_cast<int>(std::ranges::count(players, shoesId, &RoleCard::shoes_id));
}

template <class CountPairs>
Vector<Shoes> countAndKeepOwned(Vector<Shoes> kinds, CountPairs countPairs)
{
    // The elements are pointers to records, so the count is written on the record itself, and the
    // idle and total queries overwrite each other's value. The erase below only shortens this
    // by-value list.
    for (Shoes* shoes : kinds)
        shoes->count = countPairs(shoes->shoes_id);
    std::erase_if(kinds, [](const Shoes* shoes) { return shoes->count == 0; });
    return kinds;
}

} // namespace

void DataCenter::updateShoesConfig(const Json& configs)
{
    if (configs.isNull())
        return;
    // The list has to be in place before the names are set, since getShoesName looks each id up in
    // shoesConfigs.
    shoesConfigs = records::loadAll<Shoes>(configs);
    for (Shoes* shoes : shoesConfigs)
        shoes->name = getShoesName(shoes->shoes_id);
    for (int grade = 1; grade <= Shoes::kTopGrade; ++grade) {
        // Grade 3 gets a key that starts with "2". A grade without shoes is skipped, so a group
        // stored earlier under its key stays.
        if (auto group = getShoesConfigByLevel(grade); !group.empty())
            shoesLevelMap[format("%d%s级球鞋", grade - 1, Shoes::gradeNumeral(grade))] = std::move(group);
    }
}

int DataCenter::getIdleShoeCount(int shoesId) const
{
    const auto found = freeShoes.find(std::to_string(shoesId));
    return found == freeShoes.end() ? 0 : found->second;
}

Shoes* DataCenter::getShoesById(int shoesId)
{
    // Looking a kind up also resets its count to the idle pairs, replacing a total that
    // getShoesByLevel may have left there.
    Shoes* shoes = records::find(shoesConfigs, &Shoes::shoes_id, shoesId);
    if (shoes)
        shoes->count = getIdleShoeCount(shoesId);
    return shoes;
}

Vector<Shoes> DataCenter::getShoesConfigByLevel(int grade) const
{
    return records::filter(shoesConfigs, [&](const Shoes& shoes) { return shoes.grade == grade; });
}

Vector<Shoes> DataCenter::getIdleShoesByLevel(int grade)
{
    return countAndKeepOwned(getShoesConfigByLevel(grade), [this](int id) { return getIdleShoeCount(id); });
}

Vector<Shoes> DataCenter::getShoesByLevel(int grade)
{
    // With 2 idle pairs and 1 player wearing the kind, the count is 3.
    return countAndKeepOwned(getShoesConfigByLevel(grade),
                             [this](int id) { return saturatedSum(getIdleShoeCount(id), countWorn(roleCards, id)); });
}

std::string DataCenter::getShoesName(int shoesId)
{
    const Shoes* shoes = getShoesById(shoesId);
    return shoes ? shoes->formatName() : "";
}

std::string DataCenter::getShoesDesc(int shoesId)
{
    const Shoes* shoes = getShoesById(shoesId);
    return shoes ? shoes->formatEffect() : "";
}

bool DataCenter::hasShoes(int shoesId) const
{
    return getIdleShoeCount(shoesId) != 0 || countWorn(roleCards, shoesId) > 0;
}

bool DataCenter::canEvolveShoes() const
{
    // The pairs must be idle and of one kind: worn pairs do not count, and different ids are not
    // added together.
    return std::ranges::any_of(freeShoes, [](const auto& idle) { return idle.second >= Shoes::kPairsToCombine; });
}
