// Days as the roles count them: from 1970, in UTC.
#pragma once

#include <chrono>

namespace practice {

// 1 for Monday to 7 for Sunday.
inline int weekdayOf(int day)
{
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(std::chrono::days(day))).iso_encoding());
}

} // namespace practice
