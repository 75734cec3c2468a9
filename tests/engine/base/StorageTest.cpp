/*
 * Puts, lists and erases records in a real folder, and reads, damages or plants the files
 * underneath to see what the storage makes of them. The fixture gives a test an empty folder and
 * gathers the warnings logged meanwhile, so that a quiet loss can be told from a reported one.
 * Setting the folder again plays the part of a new launch.
 */
#include "engine/base/Storage.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace engine;

namespace {

using Records = std::map<std::string, std::string>;

class Stored : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(folder);
        storage::setFolder(folder);
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning)
                warnings.emplace_back(line);
        });
    }
    void TearDown() override
    {
        // The sink holds this fixture's address, so it has to go before the fixture does.
        setLogSink({});
        storage::setFolder({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path file(const char* name) const { return folder / "shelf" / name; }
    std::string bytesOf(const char* name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void overwrite(const char* name, const std::string& bytes) const
    {
        std::ofstream(file(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    // The process id keeps test processes that run at once out of one another's folder.
    const std::filesystem::path folder = testing::TempDir() + format("brivanta-storage-%d", getpid());
    std::vector<std::string> warnings;
};

} // namespace

TEST_F(Stored, RecordsAreReplacedAndErasedAndOutliveTheirLaunch)
{
    ASSERT_TRUE(storage::put("shelf", "a", "first"));
    // The length is given because the text holds a nul: 10 bytes up to and including it and 9
    // after. Without the 19 the string would end at "lines".
    ASSERT_TRUE(storage::put("shelf", "b", std::string("two\nlines\0and a nul", 19)));
    ASSERT_TRUE(storage::put("shelf", "a", "second"));
    storage::erase("shelf", "missing");
    storage::setFolder(folder);

    EXPECT_EQ(storage::list("shelf"), (Records{{"a", "second"}, {"b", std::string("two\nlines\0and a nul", 19)}}));
    storage::erase("shelf", "b");
    EXPECT_EQ(storage::list("shelf"), (Records{{"a", "second"}}));
    EXPECT_EQ(storage::list("other"), Records{});
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(Stored, ADamagedRecordIsLeftOutAloneWithAWarning)
{
    ASSERT_TRUE(storage::put("shelf", "kept", "whole"));
    ASSERT_TRUE(storage::put("shelf", "hurt", "the original text"));
    const std::string sound = bytesOf("hurt");
    std::string flipped = sound;
    flipped.back() ^= 1;
    // Three bytes short, one bit changed at full length, empty, longer than recorded, and a header
    // with the right length of 17 followed by zeros.
    for (const std::string& damaged : {sound.substr(0, sound.size() - 3), flipped, std::string(), sound + "more",
                                       std::string("record 17 0000000000000000\nthe original text")}) {
        overwrite("hurt", damaged);
        warnings.clear();
        EXPECT_EQ(storage::list("shelf"), (Records{{"kept", "whole"}})) << damaged;
        EXPECT_EQ(warnings.size(), 1u) << damaged;
        // Listing neither repairs nor deletes the damaged file.
        EXPECT_EQ(bytesOf("hurt"), damaged);
    }
}

TEST_F(Stored, AWriteCutShortLeavesTheRecordBeforeIt)
{
    ASSERT_TRUE(storage::put("shelf", "a", "before"));
    // What a kill between the draft and its rename leaves behind.
    std::ofstream(file("a.new")) << "record 5 00";
    EXPECT_EQ(storage::list("shelf"), (Records{{"a", "before"}}));
    ASSERT_TRUE(storage::put("shelf", "a", "after"));
    EXPECT_EQ(storage::list("shelf"), (Records{{"a", "after"}}));
    // The second put has used up or replaced the abandoned draft.
    EXPECT_FALSE(std::filesystem::exists(file("a.new")));
}

TEST_F(Stored, ANameThatCouldLeaveItsShelfIsRefused)
{
    // "a.new" is refused too, since it is the draft's name for record "a".
    for (const char* name : {"", "..", ".hidden", "a/b", "../escape", "a.new", "a b"})
        EXPECT_FALSE(storage::put("shelf", name, "x")) << name;
    EXPECT_FALSE(storage::put("../shelf", "a", "x"));
    EXPECT_EQ(storage::list("shelf"), Records{});
}

TEST_F(Stored, WithoutAFolderRecordsLiveInMemoryUntilTheNextFolder)
{
    storage::setFolder({});
    ASSERT_TRUE(storage::put("shelf", "a", "kept"));
    EXPECT_EQ(storage::list("shelf"), (Records{{"a", "kept"}}));
    EXPECT_FALSE(std::filesystem::exists(folder));
    // Setting a folder, even none again, drops what memory held.
    storage::setFolder({});
    EXPECT_EQ(storage::list("shelf"), Records{});
}
