// The activity stages: themed pairs of matches, some of them open on certain weekdays only.
#include "practice/server/features/Calendar.h"
#include "practice/server/features/Feature.h"
#include "practice/server/features/Stage.h"

namespace practice {
namespace {

constexpr int kTriesPerDay = 3;
constexpr int kStamina = 10;
// A match's id is its activity's id followed by a digit for its place there.
constexpr int kIdsPerActivity = 10;

// Ids count from 1 in the order of the table's rows, so id 1 is row 0. The client sends the id,
// hence the check before the row is read.
const Json& activity(int id)
{
    const Json& rows = table("activityStages");
    require(id >= 1 && id <= std::ssize(rows), "没有这个活动");
    return rows.at(id - 1);
}

// One key for each activity, such as "activityTries/3", so its matches draw on the same daily
// tries.
std::string triesKey(int id)
{
    return concat("activityTries/", id);
}

// A row without "weekdays" is open every day.
bool isOpen(const Player& player, const Json& row)
{
    return !row.contains("weekdays") || row.at("weekdays").get<std::set<int>>().contains(weekdayOf(player.day));
}

// Closed activities are listed too, with a false status. Their ids come from counting rows, which
// has to agree with activity().
Json listActivities(Call& call)
{
    Json records;
    int id = 0;
    for (const Json& row : table("activityStages"))
        records.push_back({{"wrap_id", ++id},
                           {"wrap_name", row.at("name")},
                           {"drop_desc", row.at("text")},
                           {"status", isOpen(call.player(), row)}});
    return records;
}

Json listMatches(Call& call)
{
    const int id = call.form.number("wrap_id");
    const Json& row = activity(id);
    Json records;
    int place = 0;
    for (const Json& match : row.at("matches")) {
        const Stage stage = stageOf(match, match.at("name"), kStamina);
        // The second match of activity 3 gets the id 3 * 10 + 2 = 32, which play() takes apart
        // again.
        records.push_back({{"act_id", id * kIdsPerActivity + ++place},
                           {"act_name", stage.rival},
                           {"act_pic", row.at("picture")},
                           {"power_use", stage.stamina},
                           {"times_limit", kTriesPerDay},
                           {"show_drop", stage.shownDrops()}});
    }
    return {{"times", kTriesPerDay - countIn(call.player().today, triesKey(id))}, {"copy", records}};
}

Json play(Call& call)
{
    // Undoes the numbering of listMatches(): 32 gives activity 3 and place 2.
    const auto [id, place] = std::div(call.form.number("aid"), kIdsPerActivity);
    const Json& matches = activity(id).at("matches");
    // An id such as 30 leaves place 0, which no match has, so the lower bound matters as much as
    // the upper one.
    require(place >= 1 && place <= std::ssize(matches), "没有这个关卡");
    require(isOpen(call.player(), activity(id)), "活动暂未开启");
    // Counts the try before the fight. The fourth of a day raises the count to 4 and is refused,
    // and the refusal undoes the increase along with everything else.
    require(++call.player().today[triesKey(id)] <= kTriesPerDay, "今天的活动次数已经用完");

    const Json& match = matches.at(place - 1);
    return battleAnswer(call, fight(call, stageOf(match, match.at("name"), kStamina)));
}

} // namespace

void addActivityStages(Routes& routes)
{
    routes.add("/copy/actCopyInfoWrap", listActivities);
    routes.add("/copy/actCopyInfo", listMatches);
    routes.add("/activity/actCopyFight", play);
}

} // namespace practice
