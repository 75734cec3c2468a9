// Keeps a hasty second tap from starting a second request.
#pragma once

#include <cstdint>
#include <optional>

class TapGuard {
public:
    /// False for a tap that comes 600 ms or less after the previous one. A dropped tap starts the 600 ms again.
    [[nodiscard]] bool accept();

private:
    /// On the engine's steady clock, so that setting the phone's clock back or forward neither blocks nor frees taps.
    std::optional<std::int64_t> lastTap;
};
