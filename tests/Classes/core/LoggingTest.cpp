#include "Classes/data/DataCenter.h"
#include "tests/support/GameTest.h"

namespace {

using Secrets = GameTest;

TEST_F(Secrets, NoneReachesTheLogOfAWholeSignIn)
{
    signInVeteran();
    const std::string& token = DataCenter::getInstance()->token;
    ASSERT_TRUE(logged("resp="));

    // The platform's user id and all its keys hold the device's id.
    for (const std::string& secret : {token, "qq-" + host().getDeviceId(), "wx-" + host().getDeviceId()})
        for (const std::string& line : logLines())
            EXPECT_EQ(line.find(secret), line.npos) << line.substr(0, 200);
}

} // namespace
