// Keeps a hasty second tap from starting a second request.
#pragma once

#include <cstdint>

class TapGuard {
public:
    /// False for a tap that comes 600 ms or less after the previous one. A dropped tap starts the 600 ms again.
    [[nodiscard]] bool accept();

private:
    std::int64_t lastTap = 0;
};
