// The campaign: sections of chapters of tasks, each a match or an errand that spins the dial.
// The client keeps the lists for the whole session, so a task changes only by being run, never with the day.
#include "practice/server/features/Feature.h"
#include "practice/server/features/Progress.h"
#include "practice/server/features/Stage.h"

namespace practice {
namespace {

constexpr const char* kTasksPassed = "tasksPassed";
constexpr int kStamina = 5;
constexpr int kFreeMatches = 5;
constexpr int kExtraMatchPrice = 10;
// The client's names for the dial's sectors, from the poorest to the richest.
constexpr int kDialItems[] = {1, 2, 4, 3};
constexpr int kTaskOfTwoGuides = 16;

struct Task {
    int id = 0;
    int chapter = 0;
    int section = 0;
    std::string description;
    std::string dialog;
    bool isMatch = false;
    int runs = 0; // the free wins of a match, or what completes an errand
    Stage stage;
    Items firstDrops;

    // A match is passed by its first win, an errand by its last run.
    int runsToPass() const { return isMatch ? 1 : runs; }
};

struct Campaign {
    Json sections;
    std::map<int, Json> chaptersBySection;
    std::map<int, Task> tasks;
};

Task taskOf(const Json& row, int id, int chapter, int section)
{
    Task task{.id = id,
              .chapter = chapter,
              .section = section,
              .description = row.at("text"),
              .dialog = row.value("dialog", ""),
              .isMatch = row.contains("rival"),
              .runs = row.value("runs", kFreeMatches),
              .stage = stageOf(row, row.value("rival", ""), kStamina),
              .firstDrops = parseItems(row.value("first", ""))};
    task.stage.startsGuide = row.value("startsGuide", false);
    return task;
}

// Chapters and tasks are numbered through the whole campaign.
const Campaign& campaign()
{
    static const Campaign loaded = [] {
        Campaign all;
        int section = 0;
        int chapter = 0;
        int task = 0;
        for (const Json& sectionRow : table("campaign")) {
            all.sections.push_back(
                {{"sheet_id", ++section}, {"s_name", sectionRow.at("name")}, {"s_pic", sectionRow.at("picture")}});
            for (const Json& chapterRow : sectionRow.at("chapters")) {
                all.chaptersBySection[section].push_back(
                    {{"chapter_id", ++chapter}, {"sheet_id", section}, {"c_name", chapterRow.at("name")}});
                for (const Json& taskRow : chapterRow.at("tasks")) {
                    ++task;
                    all.tasks[task] = taskOf(taskRow, task, chapter, section);
                }
            }
        }
        return all;
    }();
    return loaded;
}

// By task id.
struct Results {
    static constexpr const char* kKey = "campaign";
    std::map<int, int> runs;
    std::map<int, int> stars;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Results, runs, stars)

const Task& furthestTask(const Player& player)
{
    const auto& tasks = campaign().tasks;
    return tasks.at(std::min(countIn(player.counters, kTasksPassed) + 1, tasks.rbegin()->first));
}

int runsLeft(Call& call, const Task& task)
{
    return std::max(0, task.runs - countIn(call.state<Results>().runs, task.id));
}

Json countsRecord(Call& call, const Task& task)
{
    const int left = runsLeft(call, task);
    return {{"task_id", task.id},
            {"task_pro", task.isMatch ? left : task.runs - left},
            {"left_times", left},
            {"use_stone", task.isMatch && left == 0 ? kExtraMatchPrice : 0}};
}

// The stage of the next run. The run that passes the task has drops of its own.
Stage nextStage(Call& call, const Task& task)
{
    Stage stage = task.stage;
    if (countIn(call.state<Results>().runs, task.id) + 1 == task.runsToPass())
        stage.drops.insert(stage.drops.begin(), task.firstDrops.begin(), task.firstDrops.end());
    return stage;
}

Json taskRecord(Call& call, const Task& task)
{
    Json record{{"chapter_id", task.chapter},      {"task_desc", task.description},
                {"dialog", task.dialog},           {"silver_coin", task.stage.coins},
                {"gain_exp", task.stage.exp},      {"drop_goods", nextStage(call, task).shownDrops()},
                {"power_use", task.stage.stamina}, {"exec_times", task.runs},
                {"fight", task.isMatch},           {"star", countIn(call.state<Results>().stars, task.id)}};
    record.update(countsRecord(call, task));
    return record;
}

Json listChapters(Call& call)
{
    return lookUp(campaign().chaptersBySection, call.form.number("sheet_id"), "没有这个赛区");
}

Json listTasks(Call& call)
{
    const int chapter = call.form.number("chapter_id");
    Json list;
    for (const auto& [id, task] : campaign().tasks)
        if (task.chapter == chapter)
            list.push_back(taskRecord(call, task));
    require(!list.empty(), "没有这个章节");
    return list;
}

void countRun(Call& call, const Task& task)
{
    int& passed = call.player().counters[kTasksPassed];
    if (++call.state<Results>().runs[task.id] >= task.runsToPass())
        passed = std::max(passed, task.id);
}

Json playTaskMatch(Call& call, const Task& task)
{
    Match match = fight(call, nextStage(call, task));
    match.replay["result"]["star"] = match.stars;
    if (match.won) {
        int& best = call.state<Results>().stars[task.id];
        best = std::max(best, match.stars);
        countRun(call, task);
    }
    return battleAnswer(call, match);
}

// The sector that the dial stops on multiplies the coins.
Json runErrand(Call& call, const Task& task)
{
    Stage stage = nextStage(call, task);
    const int sector = call.dice.between(1, std::size(kDialItems));
    stage.coins *= sector;
    call.spend(ItemType::Stamina, stage.stamina);
    reward(call, stage);
    countRun(call, task);

    Json data = call.changes();
    data["turn_table"] = {
        {"item", kDialItems[sector - 1]}, {"exp", call.player().exp - call.before().exp}, {"coin", stage.coins}};
    return data;
}

const Task& requestedTask(Call& call)
{
    const Task& task = lookUp(campaign().tasks, call.form.number("tid"), "没有这个关卡");
    require(task.id <= furthestTask(call.player()).id, "请先通过前面的关卡");
    return task;
}

// The client chooses its next guide whenever an answer carries the plan. So the plan goes out only when it has moved,
// and with the last free win of the task whose second guide waits for that.
Json run(Call& call, const Task& task)
{
    const int leftBefore = runsLeft(call, task);
    Json data = task.isMatch ? playTaskMatch(call, task) : runErrand(call, task);
    data["copy"] = countsRecord(call, task);

    const bool moved = furthestTask(call.player()).id != furthestTask(call.before()).id;
    const bool usedUp = task.id == kTaskOfTwoGuides && leftBefore == 1 && runsLeft(call, task) == 0;
    if (moved || usedUp)
        data["user_info"]["task_copy_plan"] = campaignPlan(call.player());
    return data;
}

Json runFree(Call& call)
{
    const Task& task = requestedTask(call);
    require(runsLeft(call, task) > 0, "这个关卡的次数已经用完");
    return run(call, task);
}

Json runPaid(Call& call)
{
    const Task& task = requestedTask(call);
    require(task.isMatch && runsLeft(call, task) == 0, "这个关卡不需要购买次数");
    call.spend(ItemType::Diamonds, kExtraMatchPrice);
    return run(call, task);
}

void describe(Call& call, Json& info, Scope scope)
{
    if (scope == Scope::Whole)
        info["task_copy_plan"] = campaignPlan(call.player());
}

} // namespace

Json campaignPlan(const Player& player)
{
    const Task& task = furthestTask(player);
    return {{"sheet_id", task.section}, {"chapter_id", task.chapter}, {"task_id", task.id}};
}

void skipCampaignToLevel(Player& player)
{
    for (const auto& [id, task] : campaign().tasks)
        if (task.stage.level <= player.level() / 2)
            player.counters[kTasksPassed] = id;
}

void addCampaign(Routes& routes)
{
    routes.add("/copy/taskCopySheet", [](Call&) { return campaign().sections; });
    routes.add("/copy/taskCopyChapter", listChapters);
    routes.add("/copy/taskCopyInfo", listTasks);
    routes.add("/task/taskCopyFight", runFree);
    routes.add("/task/buyTaskFight", runPaid);
    routes.onNewRole.push_back([](Call& call) { skipCampaignToLevel(call.player()); });
    routes.onProfile.push_back(describe);
}

} // namespace practice
