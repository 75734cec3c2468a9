#pragma once

#include "engine/Engine.h"
#include "practice/server/PracticeServer.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/Scenery.h"

#include <gtest/gtest.h>

#include <set>
#include <source_location>

/// The real game, freshly launched with no display on an in-memory practice server, with a stepped clock and a fixed
/// seed. Target.h explains how steps name nodes.
///
///     tap("image:mail");
///     expect("class:MailLayer > text:系统邮件");
///     EXPECT_EQ(server().requests("/mail/list").size(), 1u);
///
/// A step that fails ends the test, and reports its line and what the scene shows. A test also fails when the game
/// has looked in vain for a file, a sheet's frame or a bitmap font's glyph. With BRIVANTA_SHOTS naming a folder, shot()
/// and failures leave pictures there; BRIVANTA_SIZE, such as 640x1386, plays on a screen of another shape.
class GameTest : public testing::Test {
public:
    using Target = drive::Target;
    using Where = std::source_location;

    // Playing, as a patient player does: a step waits for its target to appear and come to rest, outwaits the
    // screens' guards against double taps, and settles afterwards. driver() has the steps without any of that.

    void tap(const Target& target, Where where = Where::current());
    void drag(engine::Vec2 from, engine::Vec2 to, Where where = Where::current());
    /// Taps the field and types.
    void typeInto(const Target& field, std::string_view text, Where where = Where::current());
    void back(Where where = Where::current());
    /// Waits for the overlay that reveals the latest gains, and taps it away.
    void closeReveal(Where where = Where::current());

    // Getting into the game, from the login screen. Each ends on the settled home screen.

    /// A role with every feature open and a full bag.
    void signInVeteran(Where where = Where::current()) { signIn(2, where); }
    /// A role of level 1 at the start of the campaign. The tutorial stays away unless `withGuides`.
    void signInFresh(bool withGuides = false, Where where = Where::current());

    // Time, which is the game's and the server's alike.

    void wait(float seconds) { driver().wait(seconds); }
    /// Until no request is in flight, apart from those that the server holds.
    void settle(Where where = Where::current());
    /// The game goes into the background for so long, as the phone sleeps, and comes back.
    void spendInTheBackground(double seconds);
    /// A month card's gift comes by mail the day after, with a request whose answer says nothing of the mail; returns
    /// the count of mail that the game was last told, one less than the server's.
    int mailComesUntold(Where where = Where::current());
    engine::Node* waitFor(const Target& target, float seconds = drive::Driver::kPatience,
                          Where where = Where::current());
    void waitForNo(const Target& target, float seconds = drive::Driver::kPatience, Where where = Where::current());
    void waitUntil(const std::function<bool()>& condition, float seconds = drive::Driver::kPatience,
                   Where where = Where::current());

    // Looking, at this very moment.

    engine::Node* expect(const Target& target, Where where = Where::current()) { return waitFor(target, 0, where); }
    void expectNo(const Target& target, Where where = Where::current()) { waitForNo(target, 0, where); }
    static bool sees(const Target& target) { return count(target) > 0; }
    static int count(const Target& target) { return static_cast<int>(target.findAll().size()); }
    /// The texts that are not hidden, in drawing order.
    static std::vector<std::string> texts(engine::Node* root = engine::runningScene());

    /// Where the screen says that a tutorial hook's target is; nothing while it does not answer.
    /// "task4Pos" asks "task4PosReq"; the suffix ends that name, as in "evolvePosReq2".
    static std::optional<engine::Vec2> askGuide(const std::string& stem, const std::string& suffix = {});

    /// The nodes that are a T and not hidden, in drawing order.
    template <class T>
    static std::vector<T*> findAll(engine::Node* root = engine::runningScene())
    {
        std::vector<T*> found;
        for (engine::Node* node : drive::shownNodes(root))
            if (T* match = engine::as<T>(node))
                found.push_back(match);
        return found;
    }
    /// The topmost of them; null when there is none.
    template <class T>
    static T* find(engine::Node* root = engine::runningScene())
    {
        const std::vector<T*> found = findAll<T>(root);
        return found.empty() ? nullptr : found.back();
    }
    /// The topmost T, once there is one.
    template <class T>
    T* waitFor(float seconds = drive::Driver::kPatience, Where where = Where::current())
    {
        waitUntil([] { return find<T>() != nullptr; }, seconds, where);
        return find<T>();
    }

    /// Adds the node to the running scene, over everything but the game's own overlays, and settles.
    template <class T>
    T* open(T* node, Where where = Where::current())
    {
        engine::runningScene()->addChild(node);
        settle(where);
        return node;
    }
    /// Saves SUITE.TEST.name.png, if pictures are asked for.
    void shot(const std::string& name);

    // What is around the game.

    drive::Driver& driver() { return game->getDriver(); }
    practice::PracticeServer& server() { return *game->getLaunch().getPracticeServer(); }
    desktop::DesktopHost& host() { return game->getLaunch().getHost(); }
    engine::Application& application() { return game->getLaunch().getApplication(); }
    const std::vector<std::string>& openedPages() const { return game->getOpenedPages(); }
    /// Every line since the launch, trace lines included. A test may clear it.
    std::vector<std::string>& logLines() { return lines; }
    /// Whether a line holds the text.
    bool logged(std::string_view text) const;
    /// The lines that every run shows.
    const std::vector<std::string>& loggedWarnings() const { return warnings; }

    /// Lets this test pass although resources that match the pattern, such as "card/*.png", are missing.
    void allowMissing(std::string pattern) { optionalResources.push_back(std::move(pattern)); }

protected:
    GameTest();

    void SetUp() override;
    void TearDown() override;

    /// A fixture's constructor may change them.
    desktop::Options options{.practiceOnly = true, .seed = 1};

private:
    void step(Where where, const std::function<void()>& action);
    /// Takes the server with that place in the list, and creates the role if there is none yet.
    void signIn(int serverNumber, Where where);
    void waitUntilAtRest(const Target& target);

    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::set<std::string> missing;
    std::vector<std::string> optionalResources;
    std::int64_t lastTapMilliseconds = 0;
    std::optional<drive::HeadlessGame> game;
};
