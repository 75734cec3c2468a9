/*
 * Pins down shared helpers at the points where their results change: form lookup, time and count
 * wording, meal hours, the tap guard, background music, animations and MD5. The helper tests run
 * on the CoreTest fixture, here under a local alias, which supplies a frozen clock, the data store
 * and the resources. The MD5 tests stand alone. Tables mostly pair an input with its expected
 * result on both sides of a bound.
 */
#include "Classes/legacy/MD5.h"
#include "tests/Classes/core/CoreTest.h"

using namespace engine;

namespace {

using Utilities = CoreTest;

TEST_F(Utilities, FormValuesAreFoundByPrefix)
{
    EXPECT_EQ(CommonUtil::valueForKeyInData("tid=3&eid=5", "eid"), "5");
    // A key matches at the start of a field, and the value begins one character past the key's
    // length, whatever stands there: "e" skips "ei" and yields "d=5". "id" finds nothing, since
    // both fields merely end in it.
    EXPECT_EQ(CommonUtil::valueForKeyInData("tid=3&eid=5", "id"), "");
    EXPECT_EQ(CommonUtil::valueForKeyInData("tid=3&eid=5", "e"), "d=5");
    EXPECT_EQ(CommonUtil::valueForKeyInData("eid", "eid"), "");
}

TEST_F(Utilities, TimesAndCountsChangeTheirFormAtTheirBounds)
{
    // An age of -5 lies in the future and still reads as just now. Thirty days, 2592000 seconds,
    // is the last age counted in days.
    const std::pair<int, const char*> ages[] = {
        {-5, "刚刚"},       {59, "刚刚"},          {60, "1分钟以前"},        {3600, "1小时以前"},
        {86400, "1天以前"}, {2592000, "30天以前"}, {2592001, "超过一月以前"}};
    for (const auto& [age, text] : ages)
        EXPECT_EQ(CommonUtil::timeString(kNow - age), text);

    // Zero gives an empty text rather than 00:00, and the hours appear from 3600 on.
    for (const auto& [seconds, text] : {std::pair{0, ""}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}})
        EXPECT_EQ(CommonUtil::formatSeconds(seconds), text);

    EXPECT_EQ(CommonUtil::formatCount(99999), "99999");
    EXPECT_EQ(CommonUtil::formatCount(100000), "10万");
    EXPECT_EQ(CommonUtil::buildCountIcon(150)->getChildren().front()->getShownText(), "99");
    // The expected date is kNow in UTC.
    EXPECT_EQ(CommonUtil::timestampToDate(kNow, "%d-%d-%d %d:%d:%d"), "2023-11-14 22:13:20");
}

TEST_F(Utilities, MealTimesIncludeTheirBounds)
{
    // The moments run eight hours behind the labels: 04:00:00 is already inside 12点---13点. During
    // the noon meal the next one is the evening's, but at 11:00:00 the evening meal still names
    // itself; a second later it wraps to noon.
    const struct {
        const char* moment;
        bool isMeal;
        const char* next;
    } cases[] = {
        {"2024-02-29 03:59:59", false, "12点---13点"}, {"2024-02-29 04:00:00", true, "18点---19点"},
        {"2024-02-29 05:00:01", false, "18点---19点"}, {"2024-02-29 11:00:00", true, "18点---19点"},
        {"2024-02-29 11:00:01", false, "12点---13点"},
    };
    for (const auto& [moment, isMeal, next] : cases) {
        // strtotime yields seconds, while the clock is set in milliseconds.
        engine::clock::freezeAt(CommonUtil::strtotime(moment, "%Y-%m-%d %H:%M:%S") * 1000);
        EXPECT_EQ(CommonUtil::isMealTime(), isMeal) << moment;
        EXPECT_EQ(CommonUtil::nextMealTime(), next) << moment;
    }
}

TEST_F(Utilities, ADroppedTapStartsTheGuardAgainWhateverThePhonesClockSays)
{
    constexpr std::int64_t kHour = 3'600'000;
    // The third tap comes 600 ms after a dropped one, 1100 ms after the accepted one, and is still
    // refused: a dropped tap restarts the wait, which must exceed 600 ms. Clock jumps of an hour
    // back or a day ahead must not count as waiting.
    const struct {
        int sincePrevious;     ///< milliseconds
        std::int64_t clockSet; ///< how far the player has just set the phone's clock
        bool accepted;
    } taps[] = {{0, 0, true},        {500, 0, false},          {600, 0, false}, {601, 0, true},
                {601, -kHour, true}, {100, 24 * kHour, false}, {601, 0, true}};
    TapGuard guard;
    for (const auto& [sincePrevious, clockSet, accepted] : taps) {
        engine::clock::advance(sincePrevious / 1000.0);
        engine::clock::freezeAt(engine::clock::milliseconds() + clockSet);
        EXPECT_EQ(guard.accept(), accepted)
            << sincePrevious << " ms after the previous tap, the clock set by " << clockSet << " ms";
    }
}

TEST_F(Utilities, ThePreviousTrackCanBeRestoredFromTheStore)
{
    CommonUtil::playBackgroundMusic("home.mp3", true);
    CommonUtil::playBackgroundMusic("match.mp3", true);
    // The argument comes from the field this call rewrites: home.mp3 going in, match.mp3
    // afterwards.
    CommonUtil::playBackgroundMusic(store().lastMusic, true);
    EXPECT_EQ(store().currentMusic, "home.mp3");
    EXPECT_EQ(store().lastMusic, "match.mp3");
}

TEST_F(Utilities, AnimationsTakeTheirFramesFromSheets)
{
    const char* sheet = "waitdialog/wait1.plist";
    const Texts names = frames::namesIn(sheet).value();
    // At one second a frame, the duration equals the number of frames used. Unknown sheets and
    // names add nothing, and a sheet listed twice counts twice.
    EXPECT_FLOAT_EQ(AnimateUtil::actionWith(sheet, 1).duration(), names.size());
    EXPECT_FLOAT_EQ(AnimateUtil::actionWithFiles({sheet, "missing.plist", sheet}, 1).duration(), 2 * names.size());
    EXPECT_FLOAT_EQ(AnimateUtil::actionWith(Texts{"unknown.png", names.front()}, 1).duration(), 1);
    EXPECT_FALSE(AnimateUtil::actionWith("missing.plist", 1));
    EXPECT_FALSE(AnimateUtil::actionWithFiles({}, 1));
}

TEST(MD5, GivesTheStandardsDigests)
{
    // With 55 bytes, the padding byte and the 8-byte length just fill one 64-byte block; 56 bytes
    // spill into a second.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(200, 'a'), "887f30b43b2867f4a9accceee7d16e6c"},
    };
    for (const auto& [text, digest] : cases) {
        char digits[33];
        EXPECT_EQ(CommonUtil::getMD5(text.data(), static_cast<int>(text.size()), digits), 32);
        EXPECT_STREQ(digits, digest);
    }
}

TEST(MD5, DoesNotDependOnHowTheInputIsCut)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += static_cast<char>(i);
    // A cut of 0 or 200 makes one of the two updates empty, which must not alter the digest.
    const auto digestCutAt = [&](std::uint32_t cut) {
        MY_MD5_Context context;
        MY_MD5_Init(&context);
        MY_MD5_Update(&context, text.data(), cut);
        MY_MD5_Update(&context, text.data() + cut, 200 - cut);
        std::array<unsigned char, kMD5DigestSize> digest;
        MY_MD5_Final(digest.data(), &context);
        return digest;
    };
    for (std::uint32_t cut = 1; cut <= 200; ++cut)
        EXPECT_EQ(digestCutAt(cut), digestCutAt(0)) << cut;
}

} // namespace
