// The game as a process of its own: brivanta-drive, played over the pipes of its script and ended as a phone's system
// ends an app in the background, with no chance to save anything.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace drive {

class GameProcess {
public:
    /// brivanta-drive, which the build puts beside the programs that use this.
    static std::filesystem::path program();

    /// Starts it with the arguments. With `quiet`, what it logs goes nowhere; else it goes to standard error.
    explicit GameProcess(const std::vector<std::string>& arguments, bool quiet = false);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    /// Kills it, if it still runs.
    ~GameProcess();

    /// Sends one command and gives its answer: "ok…" or "error …". Throws Failure once the process has gone, or when
    /// it answers nothing for two minutes.
    std::string run(const std::string& command);
    bool succeeds(const std::string& command) { return run(command).starts_with("ok"); }
    /// SIGKILL, at once.
    void kill();
    /// Sends the command, and kills the process this much later, whatever it is doing by then.
    void killWhile(const std::string& command, std::chrono::milliseconds after);
    bool isRunning() const { return pid != 0; }

private:
    pid_t pid = 0;
    int commands = -1;
    int answers = -1;
    std::string pending;
};

} // namespace drive
