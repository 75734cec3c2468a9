// A reveal waits for the answers to older requests that may change what the player holds, and for no longer than
// their exchanges last: a slow poll holds up nothing, and an answer that comes after the HTTP client gave up on it
// reveals nothing.
#include "tests/journeys/InAnyOrder.h"

#include <algorithm>

using namespace engine;
using drive::Shown;
using drive::shownOf;

namespace {

constexpr char kLevelAward[] = "/user/levelAward";

/// Together, what several reveals or grants show.
Shown together(const std::vector<Shown>& each)
{
    Shown all;
    for (const Shown& shown : each) {
        all.cards.insert(all.cards.end(), shown.cards.begin(), shown.cards.end());
        for (const auto& [item, count] : shown.items)
            all.items[item] += count;
    }
    std::ranges::sort(all.cards);
    return all;
}

class AwaitedAnswers : public anyOrder::Journey {
protected:
    /// What the server granted for each request to the path since the grant with that place, in the order it acted.
    std::vector<Shown> granted(const char* path, std::size_t from)
    {
        std::vector<Shown> found;
        for (const practice::Granted& grant : server().grants(from))
            if (grant.path == path)
                found.push_back(shownOf(grant));
        return found;
    }
};

class SlowPoll;

/// A request that the game sends by itself, and whose answer grants nothing.
struct Poll {
    const char* name;
    const char* path;
    /// Has the game send it.
    void (SlowPoll::*prompt)();

    friend std::ostream& operator<<(std::ostream& out, const Poll& poll) { return out << poll.name; }
};

class SlowPoll : public AwaitedAnswers, public testing::WithParamInterface<Poll> {
public:
    /// The ticker asks for news whenever it has shown what it has.
    void watchTheTicker() {}
    /// Back in the game, it asks how the stamina stands.
    void comeBack()
    {
        application().onBackground();
        wait(1);
        application().onForeground();
    }
};

TEST_P(SlowPoll, HoldsUpNeitherAClaimsRevealNorATouch)
{
    constexpr float kPollAnsweredAfter = 40;
    const Poll& poll = GetParam();
    server().hold(poll.path);
    (this->*poll.prompt)();
    waitUntil([&] { return server().heldCount() > 0; }, 120);
    const std::int64_t heldSince = clock::steadyMilliseconds();
    const std::size_t grantsBefore = server().grants().size();

    claimLevel(30);
    GetCardLayer* reveal = waitFor<GetCardLayer>(3);
    ASSERT_NE(reveal, nullptr) << "the reveal waits for the poll";
    shot("reveal");
    expectNo("class:WaitDialog");
    EXPECT_EQ(std::vector{shownOf(*reveal)}, granted(kLevelAward, grantsBefore));

    while (find<GetCardLayer>())
        driver().tap(windowSize().centre()), wait(0.5f);
    tap("image:home/tab_home");
    expect("class:HomeLayer");
    ASSERT_GT(server().heldCount(), 0) << "the poll was answered meanwhile";

    wait(kPollAnsweredAfter - static_cast<float>(clock::steadyMilliseconds() - heldSince) / 1000);
    server().release(poll.path);
    settle();
    wait(1);
    expectNo("class:GetCardLayer");
    expect("class:HomeLayer");
}

const Poll kPolls[] = {
    {"ticker", "/act/broadcast", &SlowPoll::watchTheTicker},
    {"stamina", "/user/powerNextRestore", &SlowPoll::comeBack},
};

INSTANTIATE_TEST_SUITE_P(, SlowPoll, testing::ValuesIn(kPolls),
                         [](const testing::TestParamInfo<Poll>& info) { return std::string(info.param.name); });

TEST_F(AwaitedAnswers, AnAnswerThatComesAfterTheClientGaveUpOnItRevealsNothingMore)
{
    const std::size_t grantsBefore = server().grants().size();
    server().hold(kLevelAward);
    claimLevel(30);
    claimLevel(40);
    ASSERT_EQ(server().heldCount(), 2);
    server().releaseNewest(kLevelAward);
    settle();
    expect("class:WaitDialog");

    // Little real time passes: the held answer does not hold up the frames.
    wait(62);
    server().release(kLevelAward);
    settle();
    collectReveals();

    const std::vector<Shown> grants = granted(kLevelAward, grantsBefore);
    ASSERT_EQ(grants.size(), 2u);
    std::vector<Shown> shown;
    for (const auto& [sent, each] : reveals)
        shown.push_back(each);
    EXPECT_EQ(together(shown), together(grants)) << "each grant is shown once, the lost answer's in the next reveal";
}

} // namespace
