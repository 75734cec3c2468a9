// The national league: cups fought in order for coins. The run starts over every day, and on request once a day.
#include "practice/server/features/Feature.h"
#include "practice/server/features/Stage.h"

namespace practice {
namespace {

// Cups are numbered from 1 in table order. Today's counters hold the last cup won, the tries per
// cup and the resets used; a lasting counter holds the best cup ever won. play checks and moves
// these on, reset clears the run but not the record, and both answer with standing, so the client
// sees the new state at once.
constexpr const char* kBestCup = "leagueBest";
constexpr const char* kPassedToday = "leaguePassed";
constexpr const char* kResetsToday = "leagueResets";
constexpr int kOpeningLevel = 40;
constexpr int kAutomaticFromVip = 2;
constexpr int kTriesPerCup = 3;
constexpr int kResetsPerDay = 1;
// So that a veteran has cups to run through automatically.
constexpr int kVeteranBestCup = 3;

int cupCount()
{
    return static_cast<int>(table("league").size());
}

// The client reveals nothing after a cup and shows no new level, so coins are all there is to win.
Stage cupStage(int id)
{
    // Ids start at 1, rows at 0.
    const Json& row = table("league").at(id - 1);
    Stage stage = stageOf(row, row.at("name"), 0);
    stage.exp = 0;
    return stage;
}

std::string triesKey(int id)
{
    return concat("leagueTries/", id);
}

Json standing(Call& call)
{
    const Player& player = call.player();
    const int passed = countIn(player.today, kPassedToday);
    Json data;
    // The cup after the best one ever won, whatever today's run has reached.
    data["pro"] = {{"pro_id", countIn(player.counters, kBestCup) + 1},
                   {"pass_id", passed},
                   {"reset_times", kResetsPerDay - countIn(player.today, kResetsToday)}};
    int id = 0;
    for (const Json& row : table("league")) {
        ++id;
        // Cups are grouped by tier. With 2 passed today, cups 1 to 3 have status true and cups 1
        // and 2 have pass true.
        data["cup"][row.at("tier").dump()].push_back(
            {{"id", id},
             {"cup_name", row.at("name")},
             {"pic", row.at("picture")},
             {"times_limit", kTriesPerCup - countIn(player.today, triesKey(id))},
             {"gain_coin", cupStage(id).coins},
             {"status", id <= passed + 1},
             {"pass", id <= passed}});
    }
    return data;
}

Json play(Call& call)
{
    Player& player = call.player();
    const int id = call.form.number("id", 1, cupCount());
    const bool automatic = call.form.numberOr("auto", 0) == 1;
    // Both references are held across the insertion of the tries counter and the fight, and
    // written after a win, so the containers must keep references valid when they grow.
    int& passed = player.today[kPassedToday];
    int& best = player.counters[kBestCup];
    require(player.level() >= kOpeningLevel, concat(kOpeningLevel, "级开放全国联赛"));
    require(id > passed, "这个杯赛已经通过了");
    require(id == passed + 1, "请先通过前面的杯赛");
    require(!automatic || player.vipLevel >= kAutomaticFromVip, "vip2级以上才能自动挑战");
    // Only cups won before, on any day, can be run automatically.
    require(!automatic || id <= best, "当前关卡尚未通过，不能自动挑战");
    // The try is counted before the fight, so a lost one counts too.
    require(++player.today[triesKey(id)] <= kTriesPerCup, "这个杯赛的次数已经用完");

    const Match match = fight(call, cupStage(id));
    if (match.won) {
        passed = id;
        best = std::max(best, id);
    }
    // An automatic run gets only the changes, without the battle. The standing is added last
    // because it must include this win.
    Json data = automatic ? call.changes() : battleAnswer(call, match);
    data.update(standing(call));
    return data;
}

Json reset(Call& call)
{
    auto& today = call.player().today;
    // The first cup has to be tried before any other, so its counter tells whether today's run has
    // begun.
    require(today[triesKey(1)] > 0, "还没有参加过杯赛，不需要重置");
    require(++today[kResetsToday] <= kResetsPerDay, "今天的重置次数已经用完");
    // Erased counters read as 0 again. The resets counter stays, or the daily limit would never be
    // reached.
    today.erase(kPassedToday);
    for (int id = 1; id <= cupCount(); ++id)
        today.erase(triesKey(id));
    return standing(call);
}

} // namespace

void addLeague(Routes& routes)
{
    routes.add("/league/index", standing);
    routes.add("/league/leagueCup", play);
    routes.add("/league/resetCup", reset);
    routes.onNewRole.push_back([](Call& call) {
        if (call.isVeteran())
            call.player().counters[kBestCup] = kVeteranBestCup;
    });
}

} // namespace practice
