// brivanta: the game in a window.
#include "desktop/CommandLine.h"
#include "desktop/Launch.h"
#include "engine/platform/Window.h"

#include <cstdlib>

namespace {

/// Where the XDG rules keep a program's data; empty for a user without a home.
std::filesystem::path usualDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "brivanta";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local/share/brivanta";
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    desktop::Options options{.dataFolder = usualDataFolder()};
    desktop::CommandLine commandLine("Brivanta, a basketball card game. The mouse is the finger and Esc the back key.",
                                     options);
    return commandLine.run(argc, argv, [&] {
        desktop::Launch launch(options);
        engine::Window window("Brivanta", options.size);
        if (!window.run(launch.getApplication()))
            throw std::runtime_error("The game could not start.");
        launch.checkPracticeServer();
        return EXIT_SUCCESS;
    });
}
