#pragma once

#include "tests/support/Target.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace engine {
class Offscreen;
class ScrollView;
} // namespace engine

namespace drive {

/// Plays the running scene with no display: it steps the clock and the frames, and touches through the real touch
/// routing. A step that cannot be done throws Failure.
///
/// A frame first gives the servers real time to answer, so an answer arrives in the frame after its request however
/// busy the machine is. To see the game while it waits, have the server hold the answer.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    /// Where the clock starts: Monday 2 June 2025, 02:00 UTC.
    static constexpr std::int64_t kStartMilliseconds = 1'748'829'600'000;
    /// How long, in game time, waitFor waits unless told otherwise.
    static constexpr float kPatience = 10;

    /// Freezes the clock for as long as it lives. The seed is the monkey's.
    explicit Driver(std::uint32_t seed = 1);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    std::uint32_t getSeed() const { return seed; }

    /// Tells how many answers the server holds back on purpose; nothing waits for those.
    void setHeldAnswerCounter(std::function<int()> counter) { countHeldAnswers = std::move(counter); }

    // The finger and the keys. Each step ends with a frame.

    /// Touches the target's centre, after scrolling it into view if need be.
    void tap(const Target& target);
    void press(const Target& target);
    void moveTo(engine::Vec2 point);
    void release();
    /// The finger rests before it lifts, so that a list moves by the distance and no further.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// The finger lifts at speed, so that a list glides on.
    void flick(engine::Vec2 from, engine::Vec2 to);
    /// Drags the lists around the target until it is in view.
    void scrollTo(const Target& target);
    /// Into the field that has the keyboard.
    void type(std::string_view text);
    void back();

    // Time.

    void frame(double seconds = 1.0 / kFramesPerSecond);
    void wait(float seconds);
    /// Waits in a few long frames, as a struggling phone would.
    void skip(float seconds);
    /// Runs frames until no request is in flight.
    void settle();
    /// Runs frames until the condition holds; false when the time runs out first.
    bool waitUntil(const std::function<bool()>& condition, float seconds = kPatience);
    engine::Node& waitFor(const Target& target, float seconds = kPatience);
    void waitForNo(const Target& target, float seconds = kPatience);

    // Looking.

    engine::Node& expect(const Target& target) { return waitFor(target, 0); }
    void expectNo(const Target& target) { waitForNo(target, 0); }
    /// Draws the scene with the real renderer, which the first call starts, into a PNG file.
    void shot(const std::filesystem::path& file);

private:
    bool awaitAnswers(int tolerated, std::chrono::seconds limit) const;
    engine::Vec2 aimAt(const Target& target);
    void scrollIntoView(engine::Node& node, engine::ScrollView& list);
    void slide(engine::Vec2 from, engine::Vec2 to);

    std::function<int()> countHeldAnswers = [] { return 0; };
    /// Requests that outlasted a frame's wait, which the following frames do not wait for again.
    int slowRequests = 0;
    std::optional<engine::Vec2> finger;
    std::uint32_t seed;
    std::unique_ptr<engine::Offscreen> offscreen;
};

} // namespace drive
