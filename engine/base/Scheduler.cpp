/*
 * Keeps timers in one list, which owns them and sets the firing order, and indexes them by target
 * for lookups. advance() adds the frame's time to each timer that is not paused, then fire() runs
 * those that are due. Cancelling only marks a timer; the sweep at the end of fire() takes it out
 * of both lists.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/Extract.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {
namespace {

/// Sixty frames of a sixtieth must make a second, whichever way the floats round.
constexpr double kTolerance = 1e-5;

} // namespace

struct Scheduler::Timer {
    const void* target;
    TimerKey key;
    float interval;
    bool repeats;
    Callback<float> handler;
    double sinceFired = 0;
    double lateness = 0; // of the last firing; made up for, so that countdowns do not drift
    bool paused = false;
    bool cancelled = false;

    bool isDue() const
    {
        // Requiring time since the last firing keeps a timer with interval 0 from running in the
        // very frame that set it, before any advance().
        return !cancelled && !paused && sinceFired > 0 && sinceFired + lateness + kTolerance >= interval;
    }
};

Scheduler& scheduler()
{
    static auto& instance = *new Scheduler;
    return instance;
}

void Scheduler::schedule(const void* target, TimerKey key, float interval, Callback<float> handler)
{
    add(target, std::move(key), interval, true, std::move(handler));
}

void Scheduler::scheduleOnce(const void* target, TimerKey key, float delay, Callback<float> handler)
{
    add(target, std::move(key), delay, false, std::move(handler));
}

void Scheduler::add(const void* target, TimerKey key, float interval, bool repeats, Callback<float> handler)
{
    // The timer found keeps its handler, its elapsed time and whether it repeats; the handler
    // passed in is dropped.
    if (Timer* timer = find(target, key))
        timer->interval = interval;
    else {
        timers.push_back(std::make_shared<Timer>(target, std::move(key), interval, repeats, std::move(handler)));
        // The plain pointer stays valid when the owning list grows, since the timer itself does
        // not move.
        byTarget[target].push_back(timers.back().get());
    }
}

const std::vector<Scheduler::Timer*>* Scheduler::timersOf(const void* target) const
{
    const auto found = byTarget.find(target);
    return found == byTarget.end() ? nullptr : &found->second;
}

Scheduler::Timer* Scheduler::find(const void* target, const TimerKey& key) const
{
    // Cancelled timers stay listed until the sweep and are passed over here, so a key can be
    // scheduled afresh straight after it was cancelled.
    if (const auto* own = timersOf(target))
        for (Timer* timer : *own)
            if (!timer->cancelled && timer->key == key)
                return timer;
    return nullptr;
}

bool Scheduler::isScheduled(const void* target, const TimerKey& key) const
{
    return find(target, key) != nullptr;
}

void Scheduler::unschedule(const void* target, const TimerKey& key)
{
    // Not erased here: a handler may be the caller, and fire() is then still walking the list by
    // index.
    if (Timer* timer = find(target, key))
        timer->cancelled = true;
}

void Scheduler::unscheduleAll(const void* target)
{
    if (const auto* own = timersOf(target))
        for (Timer* timer : *own)
            timer->cancelled = true;
}

void Scheduler::setPaused(const void* target, bool paused)
{
    if (const auto* own = timersOf(target))
        for (Timer* timer : *own)
            timer->paused = paused;
}

void Scheduler::advance(float seconds)
{
    for (const auto& timer : timers)
        if (!timer->paused)
            timer->sinceFired += seconds;
}

void Scheduler::fire(const Callback<>& beforeEach)
{
    // By index: handlers add timers.
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (!timers[i]->isDue())
            continue;
        // A copy of the shared pointer, since the handler may make the list reallocate or clear it
        // while its own timer is still in use.
        const auto timer = timers[i];
        beforeEach();
        const double elapsed = std::exchange(timer->sinceFired, 0);
        const double overdue = std::max(0.0, elapsed + timer->lateness - timer->interval);
        // With an interval of 0.5 and 0.6 elapsed, 0.1 carries over and the next firing is due
        // after 0.4. After 1.3 elapsed, 0.8 is overdue and only 0.3 carries over: the whole
        // interval missed is not made up.
        timer->lateness = timer->interval > 0 ? std::fmod(overdue, timer->interval) : 0;
        // Set before the call, so that a one-shot handler can schedule its own key again and get a
        // new timer.
        timer->cancelled = !timer->repeats;
        timer->handler(static_cast<float>(elapsed));
    }
    sweep();
}

void Scheduler::sweep()
{
    // Destroyed only once both lists are whole again: a handler's captures may come back here as they die.
    const auto ended = extractIf(timers, [](const auto& timer) { return timer->cancelled; });
    std::unordered_set<const void*> touched;
    for (const auto& timer : ended) {
        // One pass clears all of a target's cancelled timers and may drop its entry, so a second
        // lookup could find nothing.
        if (!touched.insert(timer->target).second)
            continue;
        const auto found = byTarget.find(timer->target);
        std::erase_if(found->second, [](const Timer* each) { return each->cancelled; });
        if (found->second.empty())
            byTarget.erase(found);
    }
}

void Scheduler::clear()
{
    // The plain pointers go before their owners. The exchange then empties the list before the
    // handlers are destroyed.
    byTarget.clear();
    std::exchange(timers, {});
}

} // namespace engine
