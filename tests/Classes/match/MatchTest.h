#pragma once

#include "Classes/core/SettingKeys.h"
#include "Classes/match/ResultLayer.h"
#include "tests/Classes/widgets/BareStageTest.h"
#include "tests/support/Replays.h"

/// A signed-in player who may use double speed, the skill movies and the skip button, before a playback of his choice.
class MatchTest : public BareStageTest {
protected:
    using Match = drive::MatchRecord;

    static constexpr float kLongestMatch = 200;
    /// Each step of a chain can start up to a frame late.
    static constexpr float kSlack = 1.5f / 60;

    void SetUp() override
    {
        BareStageTest::SetUp();
        store().currentServer = record<ServerInfo>("{}");
        store().currentServer->domain = server().address();
        // Answers reach only the session that sent for them.
        store().loginUid = "player";
        profile().role_level = 25;
        profile().plan_task_id = 21;
        profile().skip_fight = 2;
        allowMissing("draw/cards/*_*.png");
        allowMissing("draw/heads/*_*.png");
    }

    static SelfInfo& profile() { return *store().selfInfo; }
    static void storeSpeed(int speed) { engine::settings().setInt(setting::kReplaySpeed, speed); }

    /// Plays up to the next time that the step begins, and returns the seconds until then.
    float secondsUntil(const std::string& step, Where where = Where::current())
    {
        const auto start = engine::clock::steadyMilliseconds();
        logLines().clear();
        waitUntil(
            [&] {
                const bool begun = logged(step + " : ");
                if (!begun)
                    logLines().clear();
                return begun;
            },
            kLongestMatch, where);
        return static_cast<float>(engine::clock::steadyMilliseconds() - start) / 1000;
    }

    /// Plays to the result screen, and returns those of the steps that began on the way, in order.
    Texts stepsAmong(const Texts& steps)
    {
        logLines().clear();
        waitFor<ResultLayer>(kLongestMatch);
        Texts begun;
        for (const std::string& line : logLines())
            for (const std::string& step : steps)
                if (line == step + " : ")
                    begun.push_back(step);
        return begun;
    }

    static void removeResult() { find<ResultLayer>()->removeFromParent(); }
};
