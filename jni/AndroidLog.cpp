/*
 * Writes one line to the system log, or to standard error off Android.
 */
#include "jni/AndroidLog.h"

#include <cstdio>
#include <string>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace androidLog {

void write(Priority priority, const char* tag, std::string_view text)
{
#ifdef __ANDROID__
    // The copy supplies the closing zero that a view may lack.
    __android_log_write(static_cast<int>(priority), tag, std::string(text).c_str());
#else
    constexpr std::string_view kLetters = "VDIWE";
    // Info is 4, less Verbose's 2 picks index 2, 'I'.
    const char letter = kLetters[static_cast<std::size_t>(priority) - static_cast<std::size_t>(Priority::Verbose)];
    std::fprintf(stderr, "%c/%s: %.*s\n", letter, tag, static_cast<int>(text.size()), text.data());
#endif
}

} // namespace androidLog
