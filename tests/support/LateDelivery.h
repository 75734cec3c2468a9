#pragma once

#include "engine/net/Http.h"

#include <cstdint>
#include <functional>
#include <map>

namespace drive {

/// Hands some answers to the game late, after the answers to later requests, for as long as it lives. The server acts
/// on every request at once, in the order sent, and its answer is taken in at once; none is lost or spoilt, and none
/// waits as long as the game's own time-out.
///
/// Whether an answer is kept back, and for how many steps, depends only on the seed, the request's route and its place
/// in the game's own sending order; the steps count from the one in which it was sent, and the time in the game's
/// clock. So a sitting replays exactly from its seed.
class LateDelivery : public engine::http::Gate {
public:
    explicit LateDelivery(std::uint32_t seed);
    LateDelivery(const LateDelivery&) = delete;
    LateDelivery& operator=(const LateDelivery&) = delete;
    ~LateDelivery() override;

    /// Counts a step: each answer kept back goes in the first frame after the steps that were chosen for it.
    void step();
    /// Hands over what is kept, in the next frame.
    void releaseAll();
    /// From now on keeps no answer back; the server still acts in the order sent.
    void end();
    /// The answers kept back now; nothing should wait for them.
    int heldCount() const;
    /// Sees each request once the server has acted on it, before the game can have its answer.
    void watchSent(std::function<void(const engine::HttpRequest&)> watch) { sentWatch = std::move(watch); }

    void sent(const engine::HttpRequest& request, unsigned serial) override;
    bool opens(unsigned serial) override;

private:
    struct Kept {
        int dueStep = 0;
        std::int64_t dueMilliseconds = 0; ///< on the game's clock
    };

    bool isDue(const Kept& kept) const;

    const std::uint32_t seed;
    int steps = 0;
    /// Requests sent so far in this delivery's life.
    std::uint32_t sentCount = 0;
    std::map<unsigned, Kept> kept; ///< by the request's serial
    bool ended = false;
    std::function<void(const engine::HttpRequest&)> sentWatch;
};

} // namespace drive
