/*
 * Runs a measurement in a process of its own and reads its figures back through a pipe. Roles
 * register by name as they are constructed, and a child playing one is this same executable with
 * that name as its argument. The constructor ties the child's standard output to the pipe that
 * `read` parses, one number per call, in the order written.
 */
#include "bench/Child.h"

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

auto& roles()
{
    // Built on first use, so roles defined at namespace scope in other files can register whatever
    // the order of initialisation.
    static std::map<std::string_view, const Role*> byName;
    return byName;
}

std::filesystem::path thisProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

} // namespace

Role::Role(std::string name, std::function<void()> play) : name(std::move(name)), play(std::move(play))
{
    // The key is a view into the member, not the moved-from parameter, so a role must stay alive
    // and in place while it can be looked up.
    roles()[this->name] = this;
}

const Role* Role::find(std::string_view name)
{
    const auto found = roles().find(name);
    return found == roles().end() ? nullptr : found->second;
}

Child Child::bare()
{
    return {thisProgram().replace_filename("brivanta-bare"), ""};
}

Child Child::playing(const Role& role)
{
    return {thisProgram(), role.name};
}

Child::Child(std::string program, std::string argument)
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("There is no pipe to hear " + program + " through.");

    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    // The duplicate does not inherit O_CLOEXEC, so standard output survives the exec while both
    // original ends close in the child.
    posix_spawn_file_actions_adddup2(&redirection, ends[1], STDOUT_FILENO);
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    const bool started = posix_spawn(&id, program.c_str(), &redirection, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&redirection);
    // While the parent held a write end, `read` would never see the end of the stream after the
    // child exits.
    close(ends[1]);
    if (!started) {
        close(ends[0]);
        throw std::runtime_error(program + " cannot be started.");
    }
    reports = fdopen(ends[0], "r");
}

Child::~Child()
{
    // Waiting comes before closing, so a child that is still writing does not lose its reader.
    waitpid(id, nullptr, 0);
    std::fclose(reports);
}

double Child::read()
{
    double figure = 0;
    if (std::fscanf(reports, "%lf", &figure) != 1)
        throw std::runtime_error("A measured process ended without its report.");
    return figure;
}

} // namespace bench
