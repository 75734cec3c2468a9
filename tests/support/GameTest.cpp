/*
 * Plays one headless game per test and reports what goes wrong at the line of the test that asked
 * for it. SetUp() puts the log sink in place and then builds and starts the game, so the sink
 * fills lines, warnings and missing from the launch on. The playing and waiting methods hand their
 * work to step(), which turns a drive::Failure from the driver into a fatal GoogleTest failure.
 * TearDown() holds what was missing against the optional patterns, then ends the game and removes
 * the sink.
 */
#include "tests/support/GameTest.h"

#include "Classes/data/DataCenter.h"
#include "tests/support/Agreement.h"

#include <fnmatch.h>

using namespace engine;

namespace {

/// Longer than the screens' guards against a double tap.
constexpr std::int64_t kMillisecondsBetweenTaps = 700;
/// A target that is still moving after this long is tapped on the move.
constexpr float kLongestEntrance = 2;

/// Resources that the game asks for although it can do without them.
const std::vector<std::string> kOptionalResources{
    "draw/cards/*_*.png", "draw/heads/*_*.png", // quality overlays
    "shirts/*_*.png", "shorts/*_*.png",         // frames that a variant lays over its team's icon
};

/// How the engine's log begins a line about what a sheet or a bitmap font lacks.
constexpr std::string_view kMissingPartNotices[] = {"missing frame: ", "missing glyph: "};

// "640x1386" splits into 640 and 1386. An unset or empty variable leaves the size to the options'
// default, and a text with fewer than two parts makes at() throw.
std::optional<Size> sizeAskedFor()
{
    const char* text = std::getenv("BRIVANTA_SIZE");
    if (!text || !*text)
        return std::nullopt;
    const std::vector<std::string> sides = split(text, 'x');
    return Size{toInt(sides.at(0)), toInt(sides.at(1))};
}

} // namespace

GameTest::GameTest() : optionalResources(kOptionalResources)
{
    // Set in the base constructor, so a fixture's own constructor runs later and can still
    // override it.
    options.size = sizeAskedFor();
}

void GameTest::SetUp()
{
    // The sink must be there before the game is built, or what the launch logs would be lost. It
    // captures this, so it must not outlive the fixture.
    setLogSink([this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
        // "missing glyph: x" puts "x" into the set, where repeated notices count once.
        for (const std::string_view notice : kMissingPartNotices)
            if (line.starts_with(notice))
                missing.emplace(line.substr(notice.size()));
    });
    // Built here and not in the constructor, so that a derived fixture's changes to the options
    // take effect.
    game.emplace(options);
    game->start();
}

void GameTest::TearDown()
{
    // GoogleTest calls TearDown() even when SetUp() has failed, and then there may be no game to
    // ask.
    if (game) {
        missing.insert(files::missing().begin(), files::missing().end());
        for (const std::string& path : missing) {
            const auto covers = [&](const std::string& pattern) {
                return fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
            };
            if (std::ranges::none_of(optionalResources, covers))
                ADD_FAILURE() << "missing resource: " << path;
        }
        // Comes after the check above, so that a missing resource gets its picture as well, and
        // before the reset, because the driver that takes it belongs to the game.
        if (HasFailure())
            shot("failed");
    }
    // The game goes while the sink still stands, so lines logged on its way out still have
    // somewhere to go.
    game.reset();
    setLogSink({});
}

void GameTest::step(Where where, const std::function<void()>& action)
{
    try {
        action();
    } catch (const drive::Failure& failure) {
        // The scene is described here, before anything else runs, so the report shows it as the
        // failed action left it.
        std::string report = failure.what() + ('\n' + drive::describeScene());
        for (const std::string& warning : warnings)
            report += "\nwarning: " + warning;
        const int line = static_cast<int>(where.line());
        // The macro contains a return. The lambda takes that return, so that the throw below is
        // still reached.
        [&] { GTEST_FAIL_AT(where.file_name(), line) << report; }();
        // GoogleTest takes this exception for a failure that is already reported, and ends the test.
        throw testing::AssertionException(
            {testing::TestPartResult::kFatalFailure, where.file_name(), line, report.c_str()});
    }
}

void GameTest::waitUntilAtRest(const Target& target)
{
    std::optional<Vec2> last;
    const auto isAtRest = [&] {
        const Node* node = target.find();
        if (!node || node->getWorldBox().isEmpty())
            return false;
        const Vec2 centre = node->getWorldBox().centre();
        const auto before = std::exchange(last, centre);
        // Each check compares with the centre seen by the one before, so the first never passes.
        // Centres at 10, 10.5 and 10.55 give false, false and true, the last because 0.05 is below
        // 0.1.
        return before && (centre - *before).length() < 0.1f;
    };
    driver().waitFor(target);
    // What was added in this frame starts its entrance in the next.
    driver().frame();
    // The result is not looked at: running out of time here is no failure, and the tap goes ahead.
    driver().waitUntil(isAtRest, kLongestEntrance);
}

void GameTest::tap(const Target& target, Where where)
{
    step(where, [&] {
        // After a tap at 1000 ms the next one goes at 1700 ms at the earliest.
        driver().waitUntil(
            [this] { return clock::steadyMilliseconds() - lastTapMilliseconds >= kMillisecondsBetweenTaps; });
        // A target that carries a point of its own is tapped without waiting for rest.
        if (!target.getPoint())
            waitUntilAtRest(target);
        driver().tap(target);
        // Noted before settling, so the time that settle() takes counts towards the gap before the
        // next tap.
        lastTapMilliseconds = clock::steadyMilliseconds();
        driver().settle();
    });
}

void GameTest::drag(Vec2 from, Vec2 to, Where where)
{
    const auto isScrolling = [](const Viewport* view) { return view->isScrollingByItself(); };
    step(where, [&] {
        driver().drag(from, to);
        // A viewport can go on scrolling after the finger has left it, and a step that followed at
        // once would meet moving nodes.
        driver().waitUntil([&] { return std::ranges::none_of(findAll<Viewport>(), isScrolling); });
        driver().settle();
    });
}

void GameTest::typeInto(const Target& field, std::string_view text, Where where)
{
    tap(field, where);
    step(where, [&] { driver().type(text); });
}

void GameTest::back(Where where)
{
    driver().back();
    settle(where);
}

void GameTest::closeReveal(Where where)
{
    constexpr char kReveal[] = "class:GetCardLayer";
    // Without this wait the first tap below could land on the screen underneath, and the missing
    // overlay would pass for a closed one.
    waitFor(kReveal, drive::Driver::kPatience, where);
    // The condition does the tapping: each check taps the middle once more until the overlay is
    // gone, so a tap that the overlay ignores does no harm.
    waitUntil(
        [&] {
            driver().tap(windowSize().centre());
            return !sees(kReveal);
        },
        drive::Driver::kPatience, where);
}

void GameTest::settle(Where where)
{
    step(where, [&] { driver().settle(); });
}

void GameTest::spendInTheBackground(double seconds)
{
    // The clock jumps between the two calls and no frame runs meanwhile, so the game meets the
    // whole gap at once when it returns.
    application().onBackground();
    clock::advance(seconds);
    application().onForeground();
}

int GameTest::mailComesUntold(Where where)
{
    // The gift comes with the first request of each day: coming back asks when the stamina comes back next.
    server().editPlayer([](practice::Player& player) { player.counters["monthCardEnd"] = player.day + 30; });
    spendInTheBackground(24 * 60 * 60);
    settle(where);
    const int told = DataCenter::getInstance()->selfInfo->new_email;
    // The expectation below would name only its own line; the trace adds the caller's.
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "a mail untold");
    EXPECT_EQ(drive::mailsToRead(server().player()), told + 1);
    return told;
}

Node* GameTest::waitFor(const Target& target, float seconds, Where where)
{
    Node* found = nullptr;
    // When nothing turns up, step() throws, so the caller never receives null.
    step(where, [&] { found = &driver().waitFor(target, seconds); });
    return found;
}

void GameTest::waitForNo(const Target& target, float seconds, Where where)
{
    step(where, [&] { driver().waitForNo(target, seconds); });
}

void GameTest::waitUntil(const std::function<bool()>& condition, float seconds, Where where)
{
    step(where, [&] {
        // The driver only returns false here; throwing inside step() gives the timeout the same
        // report as other failures.
        if (!driver().waitUntil(condition, seconds))
            throw drive::Failure(format("waited %g seconds in vain", seconds));
    });
}

std::vector<std::string> GameTest::texts(Node* root)
{
    std::vector<std::string> found;
    for (const Node* node : drive::shownNodes(root))
        if (std::string text = node->getShownText(); !text.empty())
            found.push_back(std::move(text));
    return found;
}

std::optional<Vec2> GameTest::askGuide(const std::string& stem, const std::string& suffix)
{
    std::optional<Vec2> centre;
    // Must be registered before the request is posted, since only an answer given during post() is
    // heard. For "evolvePos" and "2" it listens to "evolvePosRes2", and the answer "120,48"
    // becomes the point (120, 48). The address of the local result names the observer, which is
    // removed before that local goes.
    addObserver(&centre, stem + "Res" + suffix, [&](Object* answer) {
        const std::vector<std::string> numbers = split(Text::of(answer), ',');
        centre = Vec2{toFloat(numbers.at(0)), toFloat(numbers.at(1))};
    });
    post(stem + "Req" + suffix);
    removeObservers(&centre);
    return centre;
}

void GameTest::shot(const std::string& name)
{
    const char* folder = std::getenv("BRIVANTA_SHOTS");
    if (!folder || !*folder)
        return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string file = format("%s.%s.%s.png", test.test_suite_name(), test.name(), name.c_str());
    // Parameterized tests have slashes in their names, which would otherwise be taken for folders.
    std::ranges::replace(file, '/', '-');
    // A picture that cannot be written fails the test but does not throw, so TearDown() still gets
    // to end the game.
    EXPECT_NO_THROW({
        std::filesystem::create_directories(folder);
        driver().shot(std::filesystem::path(folder) / file);
    });
}

bool GameTest::logged(std::string_view text) const
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void GameTest::signInFresh(bool withGuides, Where where)
{
    if (!withGuides)
        DataCenter::getInstance()->guides.clear();
    signIn(1, where);
}

void GameTest::signIn(int serverNumber, Where where)
{
    tap("image:start/qq", where);
    tap("image:start/btn_server", where);
    tap(format("image:serverlist/btn_long#%d", serverNumber), where);
    tap("image:serverlist/btn_ok", where);
    tap("image:start/btn_enter", where);
    // Looks only at this moment, relying on the tap before it to have settled. A role that already
    // exists goes straight on to the home screen.
    if (sees("class:CreateLayer"))
        tap("image:create/btn_ok", where);
    waitFor("class:HomeLayer", drive::Driver::kPatience, where);
    settle(where);
    wait(0.2f);
}
