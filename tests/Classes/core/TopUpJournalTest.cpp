/*
 * Writes top-up records to a folder on disk and reads each back by its order number, comparing the
 * fields one by one. The totals include zero, negative numbers and both ends of int, where a
 * reader that expects plain digits or a smaller range would fail.
 */
#include "Classes/core/TopUpJournal.h"
#include "engine/base/Storage.h"

#include <climits>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The profile's total comes from the server, whatever it holds: a record must read back all that it was written with.
TEST(TopUpJournal, ReadsBackEveryTotalThatItWrites)
{
    // The process id keeps runs at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "brivanta-journal-" + std::to_string(getpid());
    engine::storage::setFolder(folder);
    int order = 0;
    // Records with an even order number are unanswered and have a list of unseen amounts; the odd
    // ones have neither, so both forms are read back.
    for (const int total : {0, 230, -1, INT_MAX, INT_MIN}) {
        const TopUp written{.order = "00000000000000" + std::to_string(++order),
                            .payer = topUpJournal::payerOf("qq-1", "2"),
                            .yuan = 100,
                            .step = TopUp::Step::Asked,
                            .paidBefore = total,
                            .tries = 3,
                            .unanswered = order % 2 == 0,
                            .unseen = order % 2 == 0 ? std::vector<int>{100, 10} : std::vector<int>{}};
        ASSERT_TRUE(topUpJournal::write(written));
        const std::optional<TopUp> read = topUpJournal::find(written.order);
        ASSERT_TRUE(read) << total;
        EXPECT_EQ(read->paidBefore, total);
        EXPECT_EQ(read->yuan, 100);
        EXPECT_EQ(read->step, TopUp::Step::Asked);
        EXPECT_EQ(read->tries, 3);
        EXPECT_EQ(read->unanswered, order % 2 == 0);
        EXPECT_EQ(read->unseen, written.unseen);
    }
    // The records share one payer and none went beyond the step Asked, so all five are still
    // unsettled.
    EXPECT_EQ(topUpJournal::unsettled(topUpJournal::payerOf("qq-1", "2")).size(), 5u);
    engine::storage::setFolder({});
    std::filesystem::remove_all(folder);
}

} // namespace
