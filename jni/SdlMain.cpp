// The phone's start. SDL's activity calls SDL_main on the engine's thread once the drawing surface exists, with the
// arguments that the host activity gives it: the folder where the game keeps what it stores, then the resource folder.
#include "Classes/core/Session.h"
#include "engine/base/Random.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "jni/AndroidLog.h"
#include "jni/Start.h"

#include <SDL_main.h>

#include <cstdlib>
#include <random>
#include <span>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using androidLog::Priority;

constexpr char kTag[] = "main";

void play(const fs::path& dataFolder, const fs::path& resources)
{
    if (!dataFolder.is_absolute() || !resources.is_absolute())
        throw std::runtime_error("The activity must hand the data folder and the resource folder as absolute paths.");
    engine::Runtime::prepareDataFolder(dataFolder);
    engine::random::seed(std::random_device()());
    const engine::Runtime runtime(engine::Runtime::checkResources(resources), dataFolder);
    engine::Window window("Brivanta", engine::Window::WholeDisplay{});

    androidLog::write(Priority::Debug, kTag, "SDL_main");
    // An activity that called the host's start-up entry has made the application already.
    if (!engine::Application::getInstance())
        phone::startGame();
    const bool launched = window.run(*engine::Application::getInstance());
    // SDL may call again in the process that it kept, when the player starts the game again: that game begins afresh,
    // as in a new process, and finds no screen, timer, session or store of this one.
    engine::director().reset();
    Session::dropSingletons();
    if (!launched)
        throw std::runtime_error("The game could not start.");
}

} // namespace

extern "C" int SDL_main(int argc, char* argv[])
{
    const std::span arguments(argv, static_cast<std::size_t>(std::max(argc, 0)));
    try {
        if (arguments.size() != 3)
            throw std::runtime_error("The activity must hand the data folder and the resource folder.");
        play(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        androidLog::write(Priority::Error, kTag, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
