// Two requests in flight together, the first answered first or last: each reveal shows what the server granted for
// its own request, and nothing that the other one granted.
#include "Classes/core/Core.h"
#include "Classes/core/WaitDialog.h"
#include "Classes/stages/TaskWidget.h"
#include "Classes/widgets/GetCardLayer.h"
#include "practice/server/features/Progress.h"
#include "tests/journeys/InAnyOrder.h"
#include "tests/support/Agreement.h"

#include <algorithm>
#include <map>

using namespace engine;
using anyOrder::Turn;
using drive::Shown;
using drive::shownOf;

namespace {

class RevealOrder;

/// One request, sent by taps. Its route is held until its answer's turn; two requests may share a route.
struct Exchange {
    const char* path;
    void (RevealOrder::*send)();
    /// Whether the player is to see what it granted: a request whose screen has gone reveals nothing.
    bool reveals;
};

struct Row {
    const char* name;
    Exchange first; ///< sent first, and so acted on first
    Exchange second;
    /// What the player sees while the second has been answered and the first has not, its reveal still waiting.
    const char* whileTheFirstIsAwaited;
    /// After both answers and their reveals, what else the row is about; may be null.
    void (RevealOrder::*check)() = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.name;
}

class RevealOrder : public anyOrder::InAnyOrder<Row> {
public:
    /// The campaign's next task, whose first win gives a pair of shoes.
    void fight()
    {
        tap("image:home/tab_battle");
        tap("class:SectionLayout#1");
        tap("text=小有名气");
        waitFor("class:TaskWidget");
        wait(0.2f);
        const std::vector<TaskWidget*> tasks = findAll<TaskWidget>();
        const auto next =
            std::ranges::find(tasks, kShoesTask, [](TaskWidget* task) { return task->getTask()->task_id; });
        ASSERT_NE(next, tasks.end());
        tap((*next)->getButton());
        while (sees("class:TalkLayer"))
            tap({320, 568});
    }

    void claimLevel30() { claimLevel(30); }
    void claimLevel40() { claimLevel(40); }

    /// What the rows' requests granted, by the server's own record, in the order it acted on them.
    std::vector<std::pair<const Exchange*, Shown>> granted(const Row& row, std::size_t from)
    {
        std::vector<std::pair<const Exchange*, Shown>> found;
        std::vector<const Exchange*> expected{&row.first, &row.second};
        for (const practice::Granted& grant : server().grants(from)) {
            if (!expected.empty() && grant.path == expected.front()->path) {
                found.emplace_back(expected.front(), shownOf(grant));
                expected.erase(expected.begin());
            }
        }
        EXPECT_TRUE(expected.empty()) << "the server did not act on " << expected.front()->path;
        return found;
    }

    void prepareTheShoesTask()
    {
        server().editPlayer([](practice::Player& player) { player.counters["tasksPassed"] = kShoesTask - 1; });
        const practice::Json plan = practice::campaignPlan(server().player());
        store().updateSelfInfo(Json::parse(
            format(R"({"task_copy_plan":{"sheet_id":"%d","chapter_id":"%d","task_id":"%d"}})",
                   plan["sheet_id"].get<int>(), plan["chapter_id"].get<int>(), plan["task_id"].get<int>())));
    }

    static constexpr int kShoesTask = 6;
};

TEST_P(RevealOrder, EachRevealShowsWhatItsOwnRequestGranted)
{
    const auto& [row, turn] = GetParam();
    prepareTheShoesTask();
    const std::size_t grantsBefore = server().grants().size();

    server().hold(row.first.path);
    (this->*row.first.send)();
    ASSERT_EQ(server().heldCount(), 1) << "the first request was not held";
    server().hold(row.second.path);
    (this->*row.second.send)();
    ASSERT_EQ(server().heldCount(), 2) << "the second request was not held";
    if (turn == Turn::InOrder) {
        server().releaseOldest(row.first.path);
        settle();
        server().release(row.second.path);
    } else {
        server().releaseNewest(row.second.path);
        settle();
        expect(row.whileTheFirstIsAwaited);
        expectNo("class:GetCardLayer");
        shot("awaiting");
        server().release(row.first.path);
    }
    settle();
    collectReveals();

    std::vector<Shown> expected;
    for (const auto& [exchange, shown] : granted(row, grantsBefore))
        if (exchange->reveals && !shown.empty())
            expected.push_back(shown);
    std::ranges::sort(reveals, {}, &std::pair<door::Sequence, Shown>::first);
    std::vector<Shown> seen;
    for (const auto& [sent, shown] : reveals)
        seen.push_back(shown);
    EXPECT_EQ(seen, expected);
    if (row.check)
        (this->*row.check)();
}

const Row kRows[] = {
    // The match plays at once; only its reveal, after the result, waits.
    {"matchAndSlowDraw",
     {"/shop/drawTenTimes", &RevealOrder::draw, false},
     {"/task/taskCopyFight", &RevealOrder::fight, true},
     "class:ReplayLayer5"},
    {"twoLevelAwards",
     {"/user/levelAward", &RevealOrder::claimLevel30, true},
     {"/user/levelAward", &RevealOrder::claimLevel40, true},
     "class:WaitDialog"},
};

INSTANTIATE_TEST_SUITE_P(, RevealOrder, RevealOrder::inBothTurns(kRows), RevealOrder::nameOf);

} // namespace
