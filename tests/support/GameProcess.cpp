/*
 * Runs the game as a child process and talks to it over two pipes, one line for a command and one
 * line for its answer. A pid of 0 means that there is no child, which kill() sets and the
 * constructor restores when the start fails. Failures to start, send or receive throw Failure.
 */
#include "tests/support/GameProcess.h"

#include "tests/support/Target.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace drive {
namespace {

constexpr int kAnswerMilliseconds = 120'000;

} // namespace

std::filesystem::path GameProcess::program()
{
    // The game's program must lie in the same directory as the running one.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("brivanta-drive");
}

GameProcess::GameProcess(const std::vector<std::string>& arguments, bool quiet)
{
    std::vector<std::string> words{program().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of words, which must not change or go before the
    // spawn.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int toGame[2];
    int fromGame[2];
    // Close-on-exec keeps the pipes' own descriptors out of the game; the copies made by dup2 for
    // its input and output do not carry the flag.
    if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0)
        throw Failure("no pipes for the game");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toGame[0]);
    // While this process held the writing end, reading would never report that the game has gone.
    close(fromGame[1]);
    commands = toGame[1];
    answers = fromGame[0];
    if (started != 0) {
        pid = 0;
        throw Failure("the game did not start: " + program().string());
    }
    // A game that has died must not take this process with it.
    std::signal(SIGPIPE, SIG_IGN);
}

GameProcess::~GameProcess()
{
    kill();
    close(commands);
    close(answers);
}

std::string GameProcess::run(const std::string& command)
{
    if (!isRunning())
        throw Failure("the game has gone");
    const std::string line = command + '\n';
    if (write(commands, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw Failure("the game has gone, before " + command);
    for (;;) {
        // A read may bring part of an answer or run past its end, so the rest stays in pending for
        // the next call.
        if (const std::size_t end = pending.find('\n'); end != pending.npos) {
            std::string answer = pending.substr(0, end);
            pending.erase(0, end + 1);
            return answer;
        }
        pollfd ready{.fd = answers, .events = POLLIN, .revents = 0};
        // The limit starts anew for each piece that arrives; it does not bound the whole answer.
        if (poll(&ready, 1, kAnswerMilliseconds) <= 0)
            throw Failure("the game did not answer " + command);
        char buffer[4096];
        const ssize_t got = read(answers, buffer, sizeof buffer);
        if (got <= 0)
            throw Failure("the game has gone, on " + command);
        pending.append(buffer, static_cast<std::size_t>(got));
    }
}

void GameProcess::killWhile(const std::string& command, std::chrono::milliseconds after)
{
    const std::string line = command + '\n';
    // The answer is never read: the pause lets the game get into the command before it is killed.
    if (isRunning() && write(commands, line.data(), line.size()) == static_cast<ssize_t>(line.size()))
        std::this_thread::sleep_for(after);
    kill();
}

void GameProcess::kill()
{
    if (pid == 0)
        return;
    ::kill(pid, SIGKILL);
    int status = 0;
    // Waiting reaps the child, so no zombie stays behind. Setting pid to 0 makes a second call,
    // such as the destructor's, do nothing.
    waitpid(std::exchange(pid, 0), &status, 0);
    pending.clear();
}

} // namespace drive
