#include "Classes/data/DataCenter.h"
#include "tests/support/GameTest.h"

namespace {

using ProfileLevel = GameTest;

TEST_F(ProfileLevel, MilestonesQueueATutorialOrAnAward)
{
    const struct {
        int level;
        const char* guide;
        int award;
    } steps[] = {{15, "", 0}, {16, "", 0}, {20, "level20", 0}, {25, "", 25}, {25, "", 0}, {10, "", 0}};

    DataCenter& store = *DataCenter::getInstance();
    for (const auto& [level, guide, award] : steps) {
        store.updateSelfInfo(engine::Json::parse(engine::format(R"({"role_level":"%d"})", level)));
        EXPECT_EQ(std::exchange(store.nextGuideName, ""), guide) << level;
        EXPECT_EQ(std::exchange(store.awardLevel, 0), award) << level;
    }
}

} // namespace
