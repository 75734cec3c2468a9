// The log: trace lines, which only a verbose run shows, and warnings, which every run shows.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Trace, Warning };

[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void warn(const char* pattern, ...);

void setVerbose(bool verbose);
/// Whether anyone will see a trace line; lets a caller skip preparing an expensive one.
bool isTracing();

/// Sends every line, of either level, to the sink instead of standard error. An empty sink restores that.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

} // namespace engine
