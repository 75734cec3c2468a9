/*
 * Merges the server's answers into the player's profile and into the stocks that DataCenter holds,
 * and posts notifications for the screens that show them. Answers can overlap, so values pass
 * through the stamps, which refuse a key that a newer answer has set. Single fields go through
 * take, stocks are checked entry by entry, and the free shoes and the month card are checked as a
 * whole. Several loaders remember the old value first, because a successful take does not mean
 * that the value changed.
 */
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

/// Merges an object from id to record into the list; an entry whose record a newer answer has set stays out.
template <class T>
void mergeById(door::Stamps& stamps, std::string_view name, Vector<T>& list, int T::*key, const Json& stock)
{
    // Without a stock nothing is posted; with one the notification goes out even if no entry was
    // taken.
    if (stock.isNull())
        return;
    // The index serves this one run and notices the records that merge appends, so an id that
    // comes up again finds its record.
    const records::Index<T, int> index(list, key);
    // Entry 12 of "props" is stamped as "props.12", so a newer answer about one item does not
    // block the others. The name is a string_view, which need not end in a null character, hence
    // the explicit length in the format.
    for (const auto& [id, entry] : stock.members())
        if (stamps.takes(format("%.*s.%s", static_cast<int>(name.size()), name.data(), id.c_str())))
            records::merge(list, index, wholeNumber(id), entry);
    post("formulaChange");
}

void mergeSpecificFormulas(door::Stamps& stamps, Groups<Formula2>& stored, const Json& groups)
{
    if (groups.isNull())
        return;
    for (const auto& [group, entries] : groups.members()) {
        Vector<Formula2>& list = stored[group];
        // Search and stamp are both confined to the group, so the same fid in two groups stands
        // for two records.
        const records::Index<Formula2, int> index(list, &Formula2::fid);
        for (const Json& entry : entries.items())
            if (stamps.takes(format("formula_new.%s.%s", group.c_str(), entry["fid"].text().c_str())))
                records::merge(list, index, entry["fid"].textInt(), entry);
    }
    post("formulaChange");
}

void replaceFreeShoes(door::Stamps& stamps, std::map<std::string, int>& stored, const Json& pairsById)
{
    // The null test comes first so that an answer without the table does not ask for its stamp.
    // The table is replaced as a whole: an id that the answer leaves out is gone afterwards.
    if (pairsById.isNull() || !stamps.takes("free_shoes"))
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
    mergeById(stamps, "props", store->props, &Props::pid, json["props"]);
    mergeById(stamps, "formula", store->formulas, &Formula::fid, json["formula"]);
    mergeSpecificFormulas(stamps, store->formulas2, json["formula_new"]);
    take(json, "skip_fight", skip_fight);
    if (json.has("month_card") && stamps.takes("month_card"))
        monthInfo.loadFromValue(json["month_card"]);
    mergeById(stamps, "box", store->boxes, &BoxItem::id, json["box"]);
    // Posted last, so that a listener reading the profile finds the whole answer loaded.
    post("topInfoChange");
}

void SelfInfo::loadVipProgress(const Json& json)
{
    // The profile has a total_pay of its own, taken in loadIdentity under the plain key. The
    // "vip." prefix gives this copy a separate stamp.
    take(json, "next_vip", vipInfo.next_vip, "vip.next_vip");
    take(json, "total_pay", vipInfo.total_pay, "vip.total_pay");
    take(json, "next_pay", vipInfo.next_pay, "vip.next_pay");
    take(json, "vip_rate", vipInfo.vip_rate, "vip.vip_rate");
}

bool SelfInfo::wouldTake(std::string_view key) const
{
    return stamps.wouldTake(key);
}

bool SelfInfo::set(std::string_view key, int& field, int value)
{
    if (!stamps.takes(key))
        return false;
    field = value;
    return true;
}

// Returns whether the field was read from the answer, not whether its value differs from before.
// Without a stampKey the key itself is the stamp; a nested field passes its path, so that equal
// names in different objects do not collide.
template <class Field>
bool SelfInfo::take(const Json& json, std::string_view key, Field& field, std::string_view stampKey)
{
    if (!json.has(key))
        return false;
    if (!stamps.takes(stampKey.empty() ? key : stampKey)) {
        // Which of the two answers the server acted on last cannot be told from their sending order alone.
        Field offered = field;
        // The copy starts from the stored value, so a refused answer that agrees with it raises no
        // doubt: with 500 stored, an offered 500 passes quietly and an offered 450 does not.
        if (fields::whenPresent(json, key, offered) && offered != field)
            door::doubt();
        return false;
    }
    return fields::whenPresent(json, key, field);
}

void SelfInfo::loadIdentity(const Json& json)
{
    take(json, "userid", userid);
    // Read before the level, because announceLevelUp passes the nickname on.
    take(json, "nickname", nickname);

    const int previousLevel = role_level;
    take(json, "role_level", role_level);
    // Level 0 means that no level was known yet. The first load, say from 0 to 12, is therefore
    // silent, while 12 to 13 is announced.
    if (previousLevel != 0 && role_level > previousLevel)
        announceLevelUp();

    take(json, "total_exp", total_exp);
    take(json, "face", face);
    take(json, "face_quality", face_quality);
    take(json, "star", star);
    take(json, "total_pay", total_pay);

    const int previousVipLevel = vip_level;
    take(json, "vip_level", vip_level);
    // Here a rise from 0 counts too, so loading VIP level 3 over 0 posts both notifications.
    if (vip_level > previousVipLevel) {
        post("vipLevelChange");
        post("vipAwardRedIcon");
    }
}

void SelfInfo::announceLevelUp() const
{
    // Uses the level already stored: reaching 15 reports "level15" and, as a multiple of 5, also
    // posts the activity icon's notification.
    const std::string milestone = format("level%d", role_level);

    TDCCAccount::setAccount(DataCenter::getInstance()->loginUid)->setLevel(role_level);
    post("levelup");
    // The level's guide and award prompt wait for the answer that brought the level to be shown (rewards.h).
    if (role_level % kLevelAwardStep == 0)
        post("showactivityRedIcon");
    OSNative::umengEvent(milestone);
    TDCCTalkingDataGA::onEvent(milestone);
    OSNative::setGameRoleNameAndGameLevel(nickname, std::to_string(role_level));
}

void SelfInfo::loadResources(const Json& json)
{
    take(json, "battle_card_num", battle_card_num);
    take(json, "next_level_exp", next_level_exp);
    take(json, "level_rate", level_rate);
    take(json, "n_exp", n_exp);
    take(json, "c_exp", c_exp);
    take(json, "current_power", current_power);
    take(json, "next_restore_time", next_restore_time);
    take(json, "silver_coin", silver_coin);
    take(json, "stone", stone);
    take(json, "elite_copy_plan", elite_copy_plan);
    take(json, "act_copy_plan", act_copy_plan);
    take(json, "elite_copy_left_info", elite_copy_left_info);
    take(json, "act_copy_left_info", act_copy_left_info);
}

void SelfInfo::loadFragmentsAndShoes(const Json& json)
{
    bool fragmentsChanged = false;
    const auto loadFragments = [&](bool ofPlayers) {
        for (const FragmentKind& kind : fragmentKinds()) {
            // One pass handles the players' fragments and the other the remaining kinds, with the
            // free shoes between them. The |= operator still calls take once the flag is set; a
            // short-circuiting || would skip the remaining counters.
            if ((kind.card == CardKind::Role) == ofPlayers)
                fragmentsChanged |= take(json, kind.key, this->*kind.counter);
        }
    };
    loadFragments(false);
    replaceFreeShoes(stamps, DataCenter::getInstance()->freeShoes, json["free_shoes"]);
    loadFragments(true);
    // One notification covers both passes, however many counters were read.
    if (fragmentsChanged)
        post("mallRedIconStatus");
}

void SelfInfo::loadProgress(const Json& json)
{
    take(json, "arena_challenge_times", arena_challenge_times);
    take(json, "today_buy_arena", today_buy_arena);
    take(json, "today_buy_power", today_buy_power);

    const Json& campaign = json["task_copy_plan"];
    const int previousSection = plan_sheet_id;
    take(campaign, "sheet_id", plan_sheet_id, "task_copy_plan.sheet_id");
    // Compared by value, since an answer that repeats the current section is taken as well.
    if (plan_sheet_id != previousSection)
        post("sectionChange");
    take(campaign, "chapter_id", plan_chapter_id, "task_copy_plan.chapter_id");
    take(campaign, "task_id", plan_task_id, "task_copy_plan.task_id");
    // loadResources takes the whole "elite_copy_plan" under its plain key; the longer stamp keeps
    // this part independent of it.
    take(json["elite_copy_plan"], "elite_id", plan_elite_id, "elite_copy_plan.elite_id");
}

void SelfInfo::loadShopState(const Json& json)
{
    const int previousGiftState = first_vip_gift;
    take(json, "first_vip_gift", first_vip_gift);
    if (first_vip_gift != previousGiftState)
        post("activityRedIconStatus");

    // The old count is copied before take overwrites it, and the comparison has to follow the
    // call. A count that goes from 3 to 3 posts nothing.
    if (const int unread = new_email; take(json, "new_email", new_email) && new_email != unread)
        post("newMailCountChange");
    take(json, "draw_left", draw_left);
    take(json, "power_stone", power_stone);
    // The VIP fields lie at the top level of this answer, not in an object of their own.
    loadVipProgress(json);
    take(json, "pay_30", pay_30);
    take(json, "pay_200", pay_200);
    take(json, "pay_500", pay_500);
    take(json, "points_n", points_n);
    take(json, "s_manual", s_manual);
    take(json, "exc_stone", exc_stone);
    take(json, "exc_coin", exc_coin);
    take(json, "exc_times", exc_times);
}
