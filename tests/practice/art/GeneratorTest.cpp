/*
 * Covers the two halves of the art generator: parsing a manifest into entries, and turning them
 * into files without repeating work. The Generator fixture writes a manifest into a folder of its
 * own and runs the generator on it. The state left by one run is what the next run in the same
 * test is judged against, so the order of the runs matters.
 */
#include "practice/art/Generator.h"
#include "practice/art/Files.h"
#include "practice/art/Manifest.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace art {
namespace {

namespace fs = std::filesystem;

TEST(Manifest, ExpandsFamiliesAndTwins)
{
    // Two numbers, two letters and two endings give 8 entries, the last list turning fastest.
    // Entry 3 is 09, y, _f and entry 4 is 10, x without ending. In the caption {p,q} follows the
    // first list and {@2:r,s} the second, so entry 3 reads 09ps and entry 4 reads 10qr.
    const auto entries =
        parseManifest("# Buttons\n\n\"a b/{09..10}_{x,y}[|_f].png\" 8x4 button \"$1{p,q}{@2:r,s}\"", "m");
    ASSERT_EQ(entries.size(), 8U);
    EXPECT_EQ(entries[0].path, "a b/09_x.png");
    EXPECT_EQ(entries[3].path, "a b/09_y_f.png");
    EXPECT_EQ(entries[3].state, State::Pressed);
    EXPECT_EQ(entries[3].layers[0].caption(), "09ps");
    EXPECT_EQ(entries[4].layers[0].caption(), "10qr");
}

TEST(Manifest, NamesTheLineAndTheFault)
{
    const std::pair<std::string, std::string> cases[]{{"a.png panel", "a size"},
                                                      {"a.png 0x4 panel", "out of range"},
                                                      {"a.png 4x4 pannel", "unknown style 'pannel'"},
                                                      {"a.png 4x4 panel rde", "'rde' is no colour"},
                                                      {"a.png 4x4 panel +", "style is missing"},
                                                      {"a.png 4x4 text \"open", "not closed"},
                                                      {"a.png 4x4 text size=3", "unknown option"},
                                                      {"{a,b}.png 4x4 panel {red}", "needs 2 items"},
                                                      {"{3..1}.png 4x4 panel", "rising range"},
                                                      {"a.png 4x4 head $1", "no list number 1"},
                                                      {"../a.png 4x4 panel", "within the resource folder"},
                                                      {"a.fnt panel", "needs the style font"}};
    for (const auto& [line, why] : cases) {
        std::string message;
        try {
            parseManifest("fine.png 4x4 ball\n" + line, "m.art");
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        EXPECT_TRUE(message.starts_with("m.art:2: error: ") && message.find(why) != std::string::npos)
            << line << " gave " << message;
    }
}

class Generator : public testing::Test {
protected:
    ~Generator() override { fs::remove_all(folder); }

    Report run(std::string_view manifest, std::string_view version = "1")
    {
        // Nothing has made the folder before this, so writeFile has to create it.
        writeFile(folder / "m.art", manifest);
        return generate(folder, out, version);
    }

    // The process id keeps test processes that run at the same time apart. This member must stay
    // above out, which is built from it.
    const fs::path folder = fs::temp_directory_path() / ("brivanta-art-" + std::to_string(getpid()));
    const fs::path out = folder / "out";
};

TEST_F(Generator, MakesOnlyWhatChangedOrIsMissing)
{
    EXPECT_EQ(run("a.png 8x8 ball\nb.plist 8x8 burst").made, 2);
    // Order and spacing do not count as a change, so nothing is made.
    EXPECT_EQ(run("b.plist   8x8 burst\na.png 8x8 ball").made, 0);
    const std::string_view edited = "a.png 8x8 ball red\nb.plist 8x8 burst";
    EXPECT_EQ(run(edited).made, 1);
    // The burst entry makes a picture beside its plist. Losing one of the two is enough to make
    // the entry again.
    fs::remove(out / "b.png");
    EXPECT_EQ(run(edited).made, 1);
    EXPECT_EQ(run(edited, "2").made, 2);
}

TEST_F(Generator, FollowsACopiedFile)
{
    for (const char* text : {"old", "new"}) {
        writeFile(folder / "source", text);
        run("tips.txt copy \"source\"");
        EXPECT_EQ(readFile(out / "tips.txt"), text);
    }
}

TEST_F(Generator, RemovesOnlyItsOwnLeftovers)
{
    run("a.png 8x8 ball\nb.plist 8x8 burst");
    writeFile(out / "foreign.png", "");
    // Counts files, not entries: b.plist and b.png.
    EXPECT_EQ(run("a.png 8x8 ball").removed, 2);
    EXPECT_FALSE(fs::exists(out / "b.plist"));
    EXPECT_TRUE(fs::exists(out / "a.png") && fs::exists(out / "foreign.png"));
}

TEST_F(Generator, WarnsOfAPathNamedTwiceAndRetriesAFailure)
{
    EXPECT_EQ(run("a.png 8x8 ball\na.png 8x8 star").warnings.size(), 1U);
    EXPECT_THROW(run("a.wav tones \"X4\""), std::runtime_error);
    // The second run must fail as well, so a failed entry may not be recorded as done.
    EXPECT_THROW(run("a.wav tones \"X4\""), std::runtime_error);
}

} // namespace
} // namespace art
