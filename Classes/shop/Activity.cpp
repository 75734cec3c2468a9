/*
 * Holds the fixed table that ties each status switch to a page key, a factory and a reward check.
 * Other code reaches it through the whole span or by page key.
 */
#include "Classes/shop/Activity.h"

#include "Classes/data/Vip.h"
#include "Classes/shop/FirstPayLayout.h"
#include "Classes/shop/HolidayLayout.h"
#include "Classes/shop/LevelLayout.h"
#include "Classes/shop/MesteryLayout.h"
#include "Classes/shop/NewbieLayout.h"
#include "Classes/shop/PowerLayout.h"

#include <algorithm>

namespace {

// Gives every page type a function that returns the base pointer, as the createPage field
// requires.
template <class Page>
ActivityPage* make()
{
    return Page::create();
}

// An entry without a fifth value, such as "mys_store", keeps the default check and never reports a
// reward.
constexpr Activity kActivities[] = {
    {"new_login_gift", "act_newbie", "新手礼包", make<NewbieLayout>,
     [] { return DataCenter::getInstance()->hasNewbieAward(); }},
    {"restore_power", "act_power", "免费体力", make<PowerLayout>, PowerLayout::isClaimable},
    {"level_reward", Activity::kLevelRewards, "等级奖励", make<LevelLayout>,
     [] { return DataCenter::getInstance()->hasLevelAward(); }},
    {"first_pay_gift", Activity::kFirstRecharge, "首充礼包", make<FirstPayLayout>,
     [] { return vip::firstGift() == vip::FirstGift::Claimable; }},
    {"mys_store", "act_mystery", "神秘商店", make<MesteryLayout>},
    {"festival_act", "act_holiday", "节日活动", make<HolidayLayout>},
};

} // namespace

std::span<const Activity> Activity::all()
{
    return kActivities;
}

const Activity* Activity::withPageKey(std::string_view key)
{
    // The key is a string_view, so this compares characters and not pointers.
    const Activity* found = std::ranges::find(kActivities, key, &Activity::pageKey);
    return found == std::end(kActivities) ? nullptr : found;
}
