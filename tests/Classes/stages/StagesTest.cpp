/*
 * Turns steps that the stage tests share into taps and waits on the running game, so that a test
 * reads as a player's path: open a page or section, start a task, finish the match, collect its
 * rewards. Around that path it records analytics calls for the object's lifetime and can rewrite
 * what the server answers. Matches are left and rewards collected by separate calls, in that
 * order.
 */
#include "tests/Classes/stages/StagesTest.h"

#include "Classes/stages/TaskWidget.h"
#include "analytics/Analytics.h"

#include <regex>

using namespace engine;

StagesTest::StagesTest()
{
    analytics::setObserver([this](const std::string& call) { analyticsCalls.push_back(call); });
}

StagesTest::~StagesTest()
{
    // The observer holds `this`, so it is dropped before the list it writes to is destroyed.
    analytics::setObserver({});
}

void StagesTest::openPage(const std::string& tab)
{
    tap("image:home/tab_battle");
    tap(format("image=instance/%s.png", tab.c_str()));
}

void StagesTest::openSection(int sectionId)
{
    tap("image:home/tab_battle");
    tap(format("class:SectionLayout#%d", sectionId));
    waitFor("class:TaskWidget");
    wait(0.2f);
}

void StagesTest::execute(int taskId)
{
    const auto cards = findAll<TaskWidget>();
    const auto card = std::ranges::find(cards, taskId, [](TaskWidget* each) { return each->getTask()->task_id; });
    ASSERT_NE(card, cards.end());
    tap((*card)->getButton());
    while (sees("class:TalkLayer"))
        tap({320, 568});
}

void StagesTest::finishMatch()
{
    expect("class:ReplayLayer5");
    waitFor("class:ResultLayer", 300);
    // The limit on taps turns a screen that never closes into a failed expectation instead of an
    // endless loop.
    for (int taps = 0; taps < 5 && sees("class:ResultLayer"); ++taps) {
        wait(1);
        tap({320, 140});
    }
    expectNo("class:ResultLayer");
}

bool StagesTest::collectRewards()
{
    // Read before the loop, which taps the evidence away.
    const bool revealed = sees("class:GetCardLayer");
    for (int taps = 0; taps < 20 && (sees("class:GetCardLayer") || sees("class:LevelupLayer")); ++taps) {
        wait(2);
        tap({320, 140});
    }
    expectNo("class:GetCardLayer");
    expectNo("class:LevelupLayer");
    return revealed;
}

void StagesTest::edit(const std::string& path, const std::string& pattern, const std::string& replacement)
{
    server().rewrite(path, [found = std::regex(pattern), replacement](const auto&, const std::string& answer) {
        return std::regex_replace(answer, found, replacement);
    });
}

bool StagesTest::reported(std::string_view call) const
{
    return std::ranges::any_of(analyticsCalls, [&](const std::string& heard) { return heard.starts_with(call); });
}
