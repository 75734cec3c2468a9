// A phone whose clock is wrong, and answers whose Dates are: the server keeps the true time, and what counts towards a
// time that the server gave counts on the server's clock as its answers tell it.
#include "Classes/core/CommonUtil.h"
#include "tests/Classes/home/HomeTest.h"

using namespace engine;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr char kStaminaRoute[] = "/user/powerNextRestore";

/// The server keeps the true time, which runs with the game's steady clock.
class ServersClock : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        const std::int64_t start = clock::seconds();
        const std::int64_t steadyStart = clock::steadyMilliseconds();
        trueNow = [=] { return start + (clock::steadyMilliseconds() - steadyStart) / 1000; };
        server().setClock(trueNow);
    }

    /// Opens the stamina tip and checks that it counts down to 30 s after the restore, then closes it. The server's
    /// time has whole seconds, so the game's may lag by one.
    void expectCountdownTo(std::int64_t restore)
    {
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
    }

    /// Waits for the next stamina refresh, which must come just after the restore.
    void expectRefreshJustAfter(std::int64_t restore)
    {
        const std::size_t asked = sent(kStaminaRoute);
        while (sent(kStaminaRoute) == asked && trueNow() < restore + 60)
            wait(1);
        EXPECT_GE(trueNow(), restore);
        EXPECT_LE(trueNow(), restore + 10);
    }

    /// The true time, which the server keeps.
    std::function<std::int64_t()> trueNow;
};

/// The phone's clock is set off the true time by the parameter, in seconds, before the game is entered.
class PhoneClockJourney : public ServersClock, public testing::WithParamInterface<std::int64_t> {
protected:
    void SetUp() override
    {
        ServersClock::SetUp();
        clock::freezeAt(clock::milliseconds() + GetParam() * 1000);
    }
};

TEST_P(PhoneClockJourney, StaminaIsRefreshedAndCountedDownOnTheServersClock)
{
    signInVeteran();
    const std::int64_t restore = server().player().nextStaminaTime();
    ASSERT_EQ(store().selfInfo->next_restore_time, restore);
    expectCountdownTo(restore);

    // One refresh, just after the restore, and no other before the next.
    const std::size_t asked = sent(kStaminaRoute);
    expectRefreshJustAfter(restore);
    wait(60);
    EXPECT_EQ(sent(kStaminaRoute), asked + 1);
    EXPECT_EQ(store().selfInfo->next_restore_time, server().player().nextStaminaTime());
}

TEST_P(PhoneClockJourney, AMailsAgeIsCountedOnTheServersClock)
{
    signInVeteran();
    spendInTheBackground(2 * 60 * 60 + 30);
    tap("image=home/btn_msg.png");
    expect("class:MailWidget > text=2小时以前 来自 系统消息");
}

INSTANTIATE_TEST_SUITE_P(ADayAheadAnd576DaysBehind, PhoneClockJourney, testing::Values(kDay, -576 * kDay));

/// What every stamina answer's Date makes of the true time.
struct Misdating {
    std::string name;
    practice::PracticeServer::Misdate date;

    friend void PrintTo(const Misdating& misdating, std::ostream* out) { *out << misdating.name; }
};

class MisdatedStaminaJourney : public ServersClock, public testing::WithParamInterface<Misdating> {};

TEST_P(MisdatedStaminaJourney, TheOtherAnswersKeepTheStaminaOnTime)
{
    server().misdate(kStaminaRoute, GetParam().date);
    signInVeteran();
    server().editPlayer([](practice::Player& player) { player.stamina = 40; });
    const std::int64_t restore = server().player().nextStaminaTime();
    expectCountdownTo(restore);

    expectRefreshJustAfter(restore);
    settle();
    const practice::Player player = server().player();
    EXPECT_EQ(player.stamina, 41);
    EXPECT_EQ(store().selfInfo->current_power, player.stamina);
    expect(format("class:TopInfo > text=%d/%d", player.stamina, practice::Player::kFullStamina));
    EXPECT_EQ(store().selfInfo->next_restore_time, player.nextStaminaTime());
}

INSTANTIATE_TEST_SUITE_P(MisdatedStaminaAnswers, MisdatedStaminaJourney,
                         testing::Values(Misdating{"HalfAMinuteOld", [](std::int64_t now) { return now - 30; }},
                                         Misdating{"In1970", [](std::int64_t) { return std::int64_t{0}; }}),
                         [](const testing::TestParamInfo<Misdating>& info) { return info.param.name; });

} // namespace
