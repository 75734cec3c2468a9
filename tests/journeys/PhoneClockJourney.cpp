// A phone whose clock is wrong: the server keeps the true time, and what counts towards a time that the server gave
// counts on the server's clock.
#include "Classes/core/CommonUtil.h"
#include "tests/Classes/home/HomeTest.h"

using namespace engine;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr char kStaminaRoute[] = "/user/powerNextRestore";

/// The phone's clock is set off the true time by the parameter, in seconds, before the game is entered.
class PhoneClockJourney : public HomeTest, public testing::WithParamInterface<std::int64_t> {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        const std::int64_t start = clock::seconds();
        const std::int64_t steadyStart = clock::steadyMilliseconds();
        trueNow = [=] { return start + (clock::steadyMilliseconds() - steadyStart) / 1000; };
        server().setClock(trueNow);
        clock::freezeAt(clock::milliseconds() + GetParam() * 1000);
    }

    /// The true time, which the server keeps.
    std::function<std::int64_t()> trueNow;
};

TEST_P(PhoneClockJourney, StaminaIsRefreshedAndCountedDownOnTheServersClock)
{
    signInVeteran();
    const std::int64_t restore = server().player().nextStaminaTime();
    ASSERT_EQ(store().selfInfo->next_restore_time, restore);

    // The tip counts down to 30 s after the restore. The server's time has whole seconds, so the game's may lag by one.
    tap({320, 1050});
    wait(1);
    const std::int64_t left = restore + 30 - trueNow();
    const auto countdownShows = [](std::int64_t seconds) {
        return sees("class:PowerTipLayer > text=" + CommonUtil::formatSeconds(static_cast<int>(seconds)));
    };
    EXPECT_TRUE(countdownShows(left) || countdownShows(left + 1)) << testing::PrintToString(texts());
    shot("tip");
    tap("image=home/btn_set.png");
    expectNo("class:PowerTipLayer");

    // One refresh, just after the restore, and no other before the next.
    const std::size_t asked = sent(kStaminaRoute);
    while (sent(kStaminaRoute) == asked && trueNow() < restore + 60)
        wait(1);
    EXPECT_GE(trueNow(), restore);
    EXPECT_LE(trueNow(), restore + 10);
    wait(60);
    EXPECT_EQ(sent(kStaminaRoute), asked + 1);
    EXPECT_EQ(store().selfInfo->next_restore_time, server().player().nextStaminaTime());
}

TEST_P(PhoneClockJourney, AMailsAgeIsCountedOnTheServersClock)
{
    signInVeteran();
    application().onBackground();
    clock::advance(2 * 60 * 60 + 30);
    application().onForeground();
    tap("image=home/btn_msg.png");
    expect("class:MailWidget > text=2小时以前 来自 系统消息");
}

INSTANTIATE_TEST_SUITE_P(ADayAheadAnd576DaysBehind, PhoneClockJourney, testing::Values(kDay, -576 * kDay));

} // namespace
