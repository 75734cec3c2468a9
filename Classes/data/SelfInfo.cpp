#include "Classes/data/SelfInfo.h"

#include "Classes/core/OSNative.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Fields.h"
#include "Classes/data/Fragments.h"
#include "Classes/data/RecordList.h"
#include "analytics/Analytics.h"
#include "engine/base/Notifications.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr int kLevelAwardStep = 5;
constexpr int kFirstPromptedAward = 25; // the tutorial leads to the earlier ones

bool hasGuide(int level)
{
    return level == 10 || level == 15 || level == 20;
}

/// Merges an object from id to record into the list.
template <class T>
void mergeById(Vector<T>& list, int T::*key, const Json& stock)
{
    if (stock.isNull())
        return;
    for (const auto& [id, entry] : stock.members())
        records::merge(list, key, toInt(id), entry);
    post("formulaChange");
}

void mergeSpecificFormulas(Groups<Formula2>& stored, const Json& groups)
{
    if (groups.isNull())
        return;
    for (const auto& [group, entries] : groups.members()) {
        for (const Json& entry : entries.items())
            records::merge(stored[group], &Formula2::fid, entry["fid"].textInt(), entry);
    }
    post("formulaChange");
}

void replaceFreeShoes(std::map<std::string, int>& stored, const Json& pairsById)
{
    if (pairsById.isNull())
        return;
    stored.clear();
    for (const auto& [id, pairs] : pairsById.members())
        stored[id] = pairs.integer();
    post("shoesEvolveRedIcon");
    post("mallRedIconStatus");
}

} // namespace

void VipInfo::loadFromValue(const Json& json)
{
    fields::whenPresent(json, "next_vip", next_vip);
    fields::whenPresent(json, "total_pay", total_pay);
    fields::whenPresent(json, "next_pay", next_pay);
    fields::whenPresent(json, "vip_rate", vip_rate);
}

void MonthInfo::loadFromValue(const Json& json)
{
    fields::whenPresent(json, "type", type);
    fields::whenPresent(json, "days_remain", days_remain);
    if (json.has("award"))
        award = split(json["award"].text(), ',');
}

void SelfInfo::loadFromValue(const Json& json)
{
    DataCenter* store = DataCenter::getInstance();
    loadIdentity(json);
    loadResources(json);
    loadFragmentsAndShoes(json);
    loadProgress(json);
    loadShopState(json);
    mergeById(store->props, &Props::pid, json["props"]);
    mergeById(store->formulas, &Formula::fid, json["formula"]);
    mergeSpecificFormulas(store->formulas2, json["formula_new"]);
    fields::whenPresent(json, "skip_fight", skip_fight);
    monthInfo.loadFromValue(json["month_card"]);
    store->updateBoxItems(json["box"]);
    post("topInfoChange");
}

void SelfInfo::loadIdentity(const Json& json)
{
    fields::whenPresent(json, "userid", userid);
    fields::whenPresent(json, "nickname", nickname);

    const int previousLevel = role_level;
    fields::whenPresent(json, "role_level", role_level);
    if (previousLevel != 0 && role_level > previousLevel)
        announceLevelUp();

    fields::whenPresent(json, "total_exp", total_exp);
    fields::whenPresent(json, "face", face);
    fields::whenPresent(json, "face_quality", face_quality);
    fields::whenPresent(json, "star", star);
    fields::whenPresent(json, "total_pay", total_pay);

    const int previousVipLevel = vip_level;
    fields::whenPresent(json, "vip_level", vip_level);
    if (vip_level > previousVipLevel) {
        post("vipLevelChange");
        post("vipAwardRedIcon");
    }
}

void SelfInfo::announceLevelUp() const
{
    DataCenter* store = DataCenter::getInstance();
    const std::string milestone = format("level%d", role_level);

    TDCCAccount::setAccount(store->loginUid)->setLevel(role_level);
    post("levelup");
    if (hasGuide(role_level))
        store->nextGuideName = milestone;
    if (role_level % kLevelAwardStep == 0) {
        post("showactivityRedIcon");
        if (role_level >= kFirstPromptedAward)
            store->awardLevel = role_level;
    }
    OSNative::umengEvent(milestone);
    TDCCTalkingDataGA::onEvent(milestone);
    OSNative::setGameRoleNameAndGameLevel(nickname, std::to_string(role_level));
}

void SelfInfo::loadResources(const Json& json)
{
    fields::whenPresent(json, "battle_card_num", battle_card_num);
    fields::whenPresent(json, "next_level_exp", next_level_exp);
    fields::whenPresent(json, "level_rate", level_rate);
    fields::whenPresent(json, "n_exp", n_exp);
    fields::whenPresent(json, "c_exp", c_exp);
    fields::whenPresent(json, "current_power", current_power);
    fields::whenPresent(json, "next_restore_time", next_restore_time);
    fields::whenPresent(json, "silver_coin", silver_coin);
    fields::whenPresent(json, "stone", stone);
    fields::whenPresent(json, "elite_copy_plan", elite_copy_plan);
    fields::whenPresent(json, "act_copy_plan", act_copy_plan);
    fields::whenPresent(json, "elite_copy_left_info", elite_copy_left_info);
    fields::whenPresent(json, "act_copy_left_info", act_copy_left_info);
}

void SelfInfo::loadFragmentsAndShoes(const Json& json)
{
    bool fragmentsChanged = false;
    const auto loadFragments = [&](bool ofPlayers) {
        for (const FragmentKind& kind : fragmentKinds()) {
            if ((kind.card == CardKind::Role) == ofPlayers)
                fragmentsChanged |= fields::whenPresent(json, kind.key, this->*kind.counter);
        }
    };
    loadFragments(false);
    replaceFreeShoes(DataCenter::getInstance()->freeShoes, json["free_shoes"]);
    loadFragments(true);
    if (fragmentsChanged)
        post("mallRedIconStatus");
}

void SelfInfo::loadProgress(const Json& json)
{
    fields::whenPresent(json, "arena_challenge_times", arena_challenge_times);
    fields::whenPresent(json, "today_buy_arena", today_buy_arena);
    fields::whenPresent(json, "today_buy_power", today_buy_power);

    const Json& campaign = json["task_copy_plan"];
    const int previousSection = plan_sheet_id;
    fields::whenPresent(campaign, "sheet_id", plan_sheet_id);
    if (plan_sheet_id != previousSection)
        post("sectionChange");
    fields::whenPresent(campaign, "chapter_id", plan_chapter_id);
    fields::whenPresent(campaign, "task_id", plan_task_id);
    fields::whenPresent(json["elite_copy_plan"], "elite_id", plan_elite_id);
}

void SelfInfo::loadShopState(const Json& json)
{
    const int previousGiftState = first_vip_gift;
    fields::whenPresent(json, "first_vip_gift", first_vip_gift);
    if (first_vip_gift != previousGiftState)
        post("activityRedIconStatus");

    fields::whenPresent(json, "new_email", new_email);
    fields::whenPresent(json, "draw_left", draw_left);
    fields::whenPresent(json, "power_stone", power_stone);
    vipInfo.loadFromValue(json);
    fields::whenPresent(json, "pay_30", pay_30);
    fields::whenPresent(json, "pay_200", pay_200);
    fields::whenPresent(json, "pay_500", pay_500);
    fields::whenPresent(json, "points_n", points_n);
    fields::whenPresent(json, "s_manual", s_manual);
    fields::whenPresent(json, "exc_stone", exc_stone);
    fields::whenPresent(json, "exc_coin", exc_coin);
    fields::whenPresent(json, "exc_times", exc_times);
}
