/*
 * Formats printf-style lines and passes them to the one installed sink, or to standard error when
 * there is none. Trace lines are dropped before any formatting unless isTracing() holds; warnings
 * skip that test.
 */
#include "engine/base/Log.h"

#include "engine/base/Strings.h"

#include <cstdio>

namespace engine {
namespace {

bool verboseRun = false;

auto& logSink()
{
    // Never destroyed, so that code running during exit can still log.
    static auto& sink = *new std::function<void(LogLevel, std::string_view)>;
    return sink;
}

void write(LogLevel level, const std::string& line)
{
    if (logSink())
        logSink()(level, line);
    else
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Warning ? "warning: " : "", line.c_str());
}

} // namespace

void log(const char* pattern, ...)
{
    if (!isTracing())
        return;
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Trace, formatList(pattern, arguments));
    va_end(arguments);
}

void warn(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Warning, formatList(pattern, arguments));
    va_end(arguments);
}

void setVerbose(bool verbose)
{
    verboseRun = verbose;
}

bool isTracing()
{
    // A sink receives trace lines even when the run is not verbose.
    return verboseRun || logSink();
}

void setLogSink(std::function<void(LogLevel, std::string_view)> sink)
{
    logSink() = std::move(sink);
}

} // namespace engine
