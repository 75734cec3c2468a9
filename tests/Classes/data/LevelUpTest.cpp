/*
 * Walks a player up through several levels and checks that queueLevelUp, not the profile update,
 * queues the tutorial, award and popup. Each step starts from the level that the step before left.
 */
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/Rewards.h"
#include "tests/support/GameTest.h"

namespace {

using ProfileLevel = GameTest;

TEST_F(ProfileLevel, MilestonesQueueATutorialOrAnAwardOnlyWhenTheirAnswerIsShown)
{
    const struct {
        const char* data;
        const char* guide;
        int award;
        bool popup;
        int stamina;
    } steps[] = {
        {R"({"user_info":{"role_level":"15"},"give_power":"10"})", "level15", 0, true, 10},
        {R"({"user_info":{"role_level":"16"}})", "", 0, true, 0},
        {R"({"user_info":{"role_level":"20"},"give_power":"40"})", "level20", 0, true, 40},
        {R"({"user_info":{"role_level":"25"},"give_power":"50"})", "", 25, true, 50},
        {R"({"user_info":{"stone":"5"},"give_power":"50"})", "", 0, false, 0},
    };

    DataCenter& store = *DataCenter::getInstance();
    store.updateSelfInfo(engine::Json::parse(R"({"role_level":"14"})"));
    for (const auto& [data, guide, award, popup, stamina] : steps) {
        const engine::Json answer = engine::Json::parse(data);
        store.updateSelfInfo(answer["user_info"]);
        EXPECT_EQ(store.nextGuideName, "") << data << ": the profile alone queues nothing";
        EXPECT_EQ(store.awardLevel, 0) << data;
        rewards::queueLevelUp(answer);
        // Reading also clears the value, or the next step would find it before its own
        // queueLevelUp.
        EXPECT_EQ(std::exchange(store.nextGuideName, ""), guide) << data;
        EXPECT_EQ(std::exchange(store.awardLevel, 0), award) << data;
        EXPECT_EQ(store.showlevelup, popup) << data;
        EXPECT_EQ(store.givePower, stamina) << data;
    }
}

} // namespace
