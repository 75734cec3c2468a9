// Timers on the frame loop.
#pragma once

#include "engine/base/Callback.h"

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

/// Tells a target's timers apart: a name, or the member function that the timer calls.
struct TimerKey {
    TimerKey(const char* name) : bytes(name) {}
    template <class Member>
    requires std::is_member_function_pointer_v<Member> TimerKey(Member member)
        : bytes(reinterpret_cast<const char*>(&member), sizeof member)
    {
    }

    bool operator==(const TimerKey&) const = default;

    std::string bytes;
};

/// A timer first fires after a full interval and at most once a frame; its handler gets the seconds since it last did.
/// Targets only identify timers and are not kept alive. Nodes use Node::schedule, which follows the stage.
class Scheduler {
public:
    /// Scheduling a key again keeps the one timer and changes only its interval. An interval of 0 is every frame.
    void schedule(const void* target, TimerKey key, float interval, Callback<float> handler);
    void scheduleOnce(const void* target, TimerKey key, float delay, Callback<float> handler);
    void unschedule(const void* target, const TimerKey& key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, const TimerKey& key) const;
    /// Holds or releases the timers that the target has now.
    void setPaused(const void* target, bool paused);

    /// A frame begins with advance(), so that a timer set during the frame is not charged for it, and ends with fire().
    void advance(float seconds);
    void fire(const Callback<>& beforeEach = {});
    void clear();

private:
    struct Timer;

    Timer* find(const void* target, const TimerKey& key) const;
    void add(const void* target, TimerKey key, float interval, bool repeats, Callback<float> handler);
    const std::vector<Timer*>* timersOf(const void* target) const;
    /// Forgets the timers that have been cancelled or have fired for the last time.
    void sweep();

    std::vector<std::shared_ptr<Timer>> timers;
    /// The timers of each target that have not been swept yet, so that finding or pausing them looks at no other.
    std::unordered_map<const void*, std::vector<Timer*>> byTarget;
};

Scheduler& scheduler();

} // namespace engine
