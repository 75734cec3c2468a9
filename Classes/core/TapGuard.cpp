#include "Classes/core/TapGuard.h"

#include "Classes/core/CommonUtil.h"
#include "engine/base/Log.h"

bool TapGuard::accept()
{
    constexpr long long kQuietMilliseconds = 600;

    const std::int64_t now = CommonUtil::getCurrentTime();
    const long long sinceLastTap = now - std::exchange(lastTap, now);
    engine::log("temp diff=%lld", sinceLastTap);
    return sinceLastTap > kQuietMilliseconds;
}
