// The phone's system log, which a developer reads beside everything else that runs on the phone. Off the phone,
// where the library is tested, its lines go to standard error in the shape "D/tag: text".
#pragma once

#include <string_view>

namespace androidLog {

/// The system's own numbers.
enum class Priority { Verbose = 2, Debug, Info, Warning, Error };

void write(Priority priority, const char* tag, std::string_view text);

} // namespace androidLog
