#pragma once

#include "Classes/data/DataCenter.h"
#include "engine/Engine.h"
#include "tests/support/GameTest.h"

/// The ways to the stage pages, and through a match and its rewards.
class StagesTest : public GameTest {
protected:
    StagesTest();
    ~StagesTest() override;

    static DataCenter& store() { return *DataCenter::getInstance(); }
    static SelfInfo& profile() { return *store().selfInfo; }

    /// Opens the hub and then the page under the tab with this picture.
    void openPage(const std::string& tab);
    void openSection(int sectionId);
    /// Taps the task's button, and through its talk.
    void execute(int taskId);
    /// Sits through the playback, and leaves the result screen.
    void finishMatch();
    /// Taps through the reward overlays, and tells whether something was revealed.
    bool collectRewards();
    /// Has the server replace whatever matches the regular expression in the route's answers.
    void edit(const std::string& path, const std::string& pattern, const std::string& replacement);
    std::size_t sent(const std::string& path) { return server().requests(path).size(); }
    /// Whether the analytics kit heard a call that begins so.
    bool reported(std::string_view call) const;

private:
    std::vector<std::string> analyticsCalls;
};
