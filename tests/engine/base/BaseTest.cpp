/*
 * Tests the engine's foundations: counted objects, conversion of text, notifications, file lookup
 * and stored settings. Object counts are compared with the count at the start, since the counter
 * is shared by the whole program. The tests of files and settings use a folder that is made before
 * each test and deleted after it, and they imitate a restart by opening the same file again.
 */
#include "engine/base/Files.h"
#include "engine/base/Notifications.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

using namespace engine;

namespace {

// Its init fails on demand, to show that create() then gives null and leaves no object behind.
struct Fussy : Object {
    bool init(bool willing) { return willing; }
};

class OnDisk : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder / "resources/a"); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The stream is a temporary that closes at the end of the statement, so the text can be read
    // back as soon as this returns.
    void write(const char* path, const char* text) { std::ofstream(folder / path) << text; }

    const std::filesystem::path folder = testing::TempDir() + format("brivanta-base-%d", getpid());
};

} // namespace

TEST(Objects, LiveUntilTheFrameEndsOrWhileHeld)
{
    const int before = Object::liveCount();
    EXPECT_EQ(create<Fussy>(false), nullptr);
    create<Fussy>(true);
    Vector<Fussy> kept{create<Fussy>(true)};
    // Two are alive: the one nobody holds, which waits for the pool to be drained, and the one in
    // the vector. The refused one is already gone.
    EXPECT_EQ(Object::liveCount(), before + 2);

    drainAutoreleasePool();
    // Assigns the object to its own holder. Letting go of the old reference before taking the new
    // one would destroy the object here, as this is the last reference.
    kept[0] = kept[0].get();
    EXPECT_EQ(Object::liveCount(), before + 1);

    const Ref<Object> second = kept[0];
    // A copy starts with a count of its own and does not take over the 2 of the original.
    const Fussy copy = *kept[0];
    EXPECT_EQ(second->referenceCount(), 2);
    EXPECT_EQ(copy.referenceCount(), 1);
}

TEST(Strings, DecimalsTakeLeadingDigitsAndSaturate)
{
    // Reading stops at the first character that does not fit, so "12.9" gives 12. One sign is
    // allowed: "+-1" has no digit after its first sign and gives 0.
    const std::pair<const char*, int> cases[] = {{"42", 42},
                                                 {" \t-3", -3},
                                                 {"+7 days", 7},
                                                 {"12.9", 12},
                                                 {"", 0},
                                                 {"abc", 0},
                                                 {"+-1", 0},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(toInt(text), value) << text;
    // A whole number is all that the text holds, or the text is not one.
    const std::pair<const char*, int> whole[] = {{" +42\n", 42},
                                                 {"-3", -3},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN},
                                                 {"1e308", 0},
                                                 {"12.9", 0},
                                                 {"12.0", 0},
                                                 {"7 days", 0},
                                                 {"0x10", 0},
                                                 {"", 0},
                                                 {"-", 0},
                                                 {"+-1", 0}};
    // Unlike toInt, this gives 0 for "7 days" and even for "12.0", though blanks around the number
    // are allowed. A result of 0 therefore does not tell a zero from a text that is no number.
    for (const auto& [text, value] : whole)
        EXPECT_EQ(wholeNumber(text), value) << text;
    // The leading decimal only, the same with either C++ library: an exponent without digits is not one, and
    // neither hexadecimal nor the names of infinity are decimals.
    const std::pair<const char*, float> decimals[] = {{" 0.25s", 0.25f},
                                                      {"2e", 2},
                                                      {"3.5e+x", 3.5f},
                                                      {"-.5.5", -0.5f},
                                                      {"7.", 7},
                                                      {"1E2", 100},
                                                      {".", 0},
                                                      {"-", 0},
                                                      {"0x10", 0},
                                                      {"inf", 0},
                                                      {"nan", 0},
                                                      {"1e-999", 0},
                                                      {"1e999", std::numeric_limits<float>::max()},
                                                      {"-1e999", -std::numeric_limits<float>::max()}};
    // Too large a number stops at the largest finite float instead of becoming infinite, and too
    // small a one becomes 0.
    for (const auto& [text, value] : decimals)
        EXPECT_EQ(toFloat(text), value) << text;
    // A plain cast of a double outside the range of int is undefined behaviour, so the limit has
    // to be applied first.
    EXPECT_EQ(truncateToInt(1e30), INT_MAX);
}

TEST(Strings, SplitFormatAndUtf8)
{
    // Empty pieces are dropped, blanks within a piece are kept.
    EXPECT_EQ(split(",3,, 5,", ','), (std::vector<std::string>{"3", " 5"}));
    EXPECT_EQ(format("%s!", std::string(128, 'x').c_str()), std::string(128, 'x') + "!");
    EXPECT_EQ(decodeUtf8("a球🏀"), U"a球🏀");
    EXPECT_EQ(encodeUtf8(U"aé球🏀"), "aé球🏀");
    // The first two bytes begin a character of three that the z cuts short: together they give one
    // replacement mark, and the z is kept. FF cannot occur in UTF-8 and gives a mark of its own.
    EXPECT_EQ(decodeUtf8("\xE7\x90z\xFF"), U"\uFFFDz\uFFFD");
}

TEST(Notifications, NestInOrderAndSkipObserversRemovedMeanwhile)
{
    std::string trace;
    // Just the addresses matter: they tell the observers apart.
    const char targets[4] = {};
    addObserver(&targets[0], "outer", [&](Object* object) {
        trace += Text::of(object);
        // The handler removes itself and goes on using what it captured, so the post under way has
        // to keep it alive until it returns.
        removeObservers(&targets[0]);
        removeObservers(&targets[1]);
        addObserver(&targets[3], "outer", [&] { trace += "late"; });
        post("");
    });
    addObserver(&targets[1], "outer", [&] { trace += "removed"; });
    addObserver(&targets[2], "outer", [&] { trace += "c"; });
    // A second observer with the same target and name is not added, so "twice" does not appear.
    addObserver(&targets[2], "outer", [&] { trace += "twice"; });
    addObserver(&targets[2], "", [&] { trace += "b"; });

    postText("outer", "a");
    // The first observer writes "a" and its nested post finishes with "b" before the outer one
    // goes on to "c". The observer removed meanwhile is skipped, and the one added meanwhile is
    // not called in this round.
    EXPECT_EQ(trace, "abc");
    // The handlers still registered refer to locals of this test and must not outlive it.
    for (const char& target : targets)
        removeObservers(&target);
}

TEST_F(OnDisk, PathsCannotLeaveTheResourceFolder)
{
    // The file really exists, so a path that got out of the resource folder would find it.
    write("secret.txt", "secret");
    write("resources/a/b.txt", "inside");
    files::setRoot(folder / "resources");

    EXPECT_EQ(files::read("a/b.txt"), "inside");
    // Two paths climb out, one is absolute and "a" is a folder. The last has a null character
    // inside its 12 characters; a C function would stop there and open a/b.txt.
    const std::string outside[] = {
        "../secret.txt", "a/../../secret.txt", folder / "secret.txt", "a", "", std::string("a/b.txt\0.png", 12)};
    for (const std::string& path : outside)
        EXPECT_FALSE(files::find(path)) << path;
}

TEST_F(OnDisk, SettingsSurviveARestartAndCorruptionGivesDefaults)
{
    Settings stored;
    stored.open(folder / "settings.json");
    stored.setBool("music", false);
    stored.setInt("speed", 2);
    stored.flush();

    stored.open(folder / "settings.json");
    // The defaults passed here differ from the stored values, so a setting that was lost would
    // show.
    EXPECT_FALSE(stored.getBool("music", true));
    EXPECT_EQ(stored.getInt("speed", 1), 2);

    // Cut off in the middle of a value, so the file is not valid JSON and the default has to be
    // returned.
    write("settings.json", "{\"music\": fal");
    stored.open(folder / "settings.json");
    EXPECT_TRUE(stored.getBool("music", true));
}

TEST_F(OnDisk, AFlushBehindKeepsWhatWasSetThenAndIsOnTheDiskOnceTheSettingsAreOpenedAgain)
{
    Settings stored;
    stored.open(folder / "settings.json");
    stored.setInt("speed", 2);
    stored.flushBehind();
    // Set after the flush and not flushed itself, so this 3 is lost on opening again. Opening also
    // has to wait for the write under way, or the 2 might not be found.
    stored.setInt("speed", 3);

    stored.open(folder / "settings.json");
    EXPECT_EQ(stored.getInt("speed"), 2);
}
