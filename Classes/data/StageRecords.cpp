/*
 * Fills the stage records from answers, in two ways. Descriptive records are read straight
 * through, while values that several answers can carry pass a stamp first, so that an older answer
 * landing late cannot bring its value back. Task mixes the two, WrapInfo stamps each difficulty as
 * a whole, and LeagueInfo merges cups into its list by id, where each cup then applies stamps of
 * its own.
 */
#include "Classes/data/StageRecords.h"

#include "Classes/data/Fields.h"
#include "Classes/data/RecordList.h"
#include "engine/base/Strings.h"

using namespace engine;

void Section::loadFromValue(const Json& json)
{
    fields::always(json, "sheet_id", sheet_id);
    fields::always(json, "s_name", s_name);
    fields::always(json, "s_pic", s_pic);
}

void Chapter::loadFromValue(const Json& json)
{
    fields::always(json, "chapter_id", chapter_id);
    fields::always(json, "sheet_id", sheet_id);
    fields::always(json, "c_name", c_name);
    fields::always(json, "c_pic", c_pic);
}

void Task::loadFromValue(const Json& json)
{
    fields::always(json, "chapter_id", chapter_id);
    fields::always(json, "task_id", task_id);
    fields::always(json, "task_desc", task_desc);
    fields::always(json, "task_pic", task_pic);
    fields::always(json, "dialog", dialog);
    fields::always(json, "amination", amination);
    fields::always(json, "task_reward", task_reward);
    fields::always(json, "silver_coin", silver_coin);
    fields::always(json, "gain_exp", gain_exp);
    fields::always(json, "drop_goods", drop_goods);
    fields::always(json, "power_use", power_use);
    fields::always(json, "exec_times", exec_times);
    fields::always(json, "fight", fight);
    loadProgress(json);
    // The stars are guarded by starSetBy and not by `stamps`, because a match sets them under a
    // rule of its own. An answer older than the one recorded there leaves them alone, so a late
    // list cannot undo what a match has earned.
    if (door::takes(starSetBy))
        fields::always(json, "star", star);
}

// Kept apart from loadFromValue so that an answer with only the progress can be applied without
// running the unstamped reads. Each key has its own stamp, so one answer may set some of the three
// and be too old for the others.
void Task::loadProgress(const Json& json)
{
    stamps.read(json, "task_pro", task_pro);
    stamps.read(json, "use_stone", use_stone);
    stamps.read(json, "left_times", left_times);
}

void Elite::loadFromValue(const Json& json)
{
    fields::always(json, "elite_id", elite_id);
    fields::always(json, "elite_name", elite_name);
    fields::always(json, "elite_pic", elite_pic);
    fields::always(json, "power_use", power_use);
    fields::always(json, "times_limit", times_limit);
    fields::always(json, "gain_silver_coin", gain_silver_coin);
    fields::always(json, "gain_exp", gain_exp);
    fields::always(json, "show_drop", show_drop);
    fields::always(json, "is_win", is_win);
    fields::always(json, "star", star);
}

void ActOut::loadFromValue(const Json& json)
{
    fields::always(json, "wrap_id", wrap_id);
    fields::always(json, "wrap_name", wrap_name);
    fields::always(json, "wrap_pic", wrap_pic);
    fields::always(json, "drop_desc", drop_desc);
    fields::always(json, "status", status);
    fields::always(json, "open_time", open_time);
}

void ActInner::loadFromValue(const Json& json)
{
    fields::always(json, "act_id", act_id);
    fields::always(json, "act_name", act_name);
    fields::always(json, "act_pic", act_pic);
    fields::always(json, "power_use", power_use);
    fields::always(json, "times_limit", times_limit);
    fields::always(json, "show_drop", show_drop);
}

void WrapItemInfo::loadFromValue(const Json& json)
{
    fields::always(json, "elite_id", elite_id);
    fields::always(json, "gain_exp", gain_exp);
    fields::always(json, "gain_silver_coin", gain_silver_coin);
    fields::always(json, "show_drop", show_drop);
    fields::always(json, "power_use", power_use);
    fields::always(json, "is_win", is_win);
    fields::always(json, "fight", fight);
}

void WrapInfo::loadFromValue(const Json& json)
{
    // The id only says which stage this is, so it needs no stamp; the keys after it can differ
    // from one answer to the next.
    fields::whenPresent(json, "elite_id", elite_id);
    stamps.read(json, "elite_name", elite_name);
    stamps.read(json, "elite_pic", elite_pic);
    stamps.read(json, "times_limit", times_limit);
    stamps.read(json, "pro", pro);
    stamps.read(json, "fight_times", fight_times);
    stamps.read(json, "is_win", is_win);
    // A difficulty's own reads carry no stamps, so an older answer has to be stopped here, under
    // "sub.1" to "sub.3", before it overwrites the whole record. The presence test comes first: an
    // answer without a difficulty reaches neither its stamp nor its record.
    for (const auto& [key, difficulty] : {std::pair{"1", &sub1}, {"2", &sub2}, {"3", &sub3}}) {
        if (json["sub"].has(key) && stamps.takes(std::string("sub.") + key))
            difficulty->loadFromValue(json["sub"][key]);
    }
}

void LeagueItem::loadFromValue(const Json& json)
{
    fields::whenPresent(json, "id", id);
    stamps.read(json, "cup_name", cup_name);
    stamps.read(json, "pic", pic);
    stamps.read(json, "times_limit", times_limit);
    stamps.read(json, "gain_coin", gain_coin);
    stamps.read(json, "status", status);
    stamps.read(json, "pass", pass);
}

void LeagueInfo::loadFromValue(const Json& json)
{
    // Every fight asks for the league again, and the automatic challenge does not wait: an older answer landing last
    // would put the passed cup back, and the next fight would be for a cup already passed.
    const Json& progress = json["pro"];
    // These stamps cover the league's own counters. They are separate from the cups' stamps, so an
    // answer too old for the counters may still fill in a cup.
    stamps.read(progress, "pro_id", pro_id);
    stamps.read(progress, "pass_id", pass_id);
    stamps.read(progress, "reset_times", reset_times);
    const records::Index<LeagueItem, int> index(items, &LeagueItem::id);
    // Cups come grouped in an object whose keys are the tiers, so the tier is taken from the key
    // and not from the cup: one listed under "2" gets cupLevel 2.
    for (const auto& [level, cups] : json["cup"].members()) {
        for (const Json& cup : cups.items())
            records::merge(items, index, cup["id"].textInt(), cup)->cupLevel = wholeNumber(level);
    }
}

// Hands out the league's own cup, so a change made through the pointer changes the league,
// although the method is const.
LeagueItem* LeagueInfo::getItemById(int id) const
{
    return records::find(items, &LeagueItem::id, id);
}
