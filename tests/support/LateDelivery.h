#pragma once

#include "practice/server/PracticeServer.h"
#include "tests/support/Monkey.h"

#include <condition_variable>
#include <mutex>

namespace drive {

/// Has the practice server act on every request at once, as long as it lives, and hand some of the answers back late,
/// after the answers to later requests. None is lost or spoilt, and none waits as long as the game's own time-out.
/// Whether an answer is kept back, and for how many steps, depends on the seed, its route and how many that route has
/// given, never on the threads.
class LateDelivery {
public:
    LateDelivery(practice::PracticeServer& server, std::uint32_t seed);
    LateDelivery(const LateDelivery&) = delete;
    LateDelivery& operator=(const LateDelivery&) = delete;
    ~LateDelivery();

    /// Counts a step: each answer kept back goes after the few steps that were chosen for it.
    void step();
    void releaseAll();
    /// The answers kept back now; nothing should wait for them.
    int heldCount() const;

private:
    struct Kept {
        int steps = 0; ///< left
        std::chrono::steady_clock::time_point since;
    };
    /// Shared with the server's threads, which may still be answering when the delivery has gone.
    struct Holding {
        std::mutex mutex;
        std::condition_variable changed;
        std::map<std::string, std::uint32_t> answers; ///< given so far, by route
        std::map<int, Kept> kept;                     ///< by ticket, the oldest first
        int lastTicket = 0;
        bool ended = false;
    };

    practice::PracticeServer& server;
    std::shared_ptr<Holding> holding = std::make_shared<Holding>();
};

} // namespace drive
