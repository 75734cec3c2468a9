// Start-up time and peak memory mean something only in a fresh process, so their benchmarks start one.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace bench {

/// What this program does in place of the benchmarks when the name is its only argument. Making one registers it.
class Role {
public:
    Role(std::string name, std::function<void()> play);
    /// Null when no role has the name.
    static const Role* find(std::string_view name);

    const std::string name;
    const std::function<void()> play;
};

/// A process with no display and no sound, whose reports (see bare/Report.h) can be read. Its end is waited for.
class Child {
public:
    /// brivanta-bare.
    static Child bare();
    /// This program, in the role.
    static Child playing(const Role& role);

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Waits for the next report. Throws std::runtime_error when the process ends without it.
    double read();

private:
    Child(std::string program, std::string argument);

    pid_t id = 0;
    std::FILE* reports = nullptr;
};

} // namespace bench
