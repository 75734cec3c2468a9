// From the start of a process to its first frame.
#include "bench/Child.h"
#include "bench/Stopwatch.h"
#include "bench/Target.h"
#include "bench/bare/Report.h"
#include "desktop/Launch.h"
#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "tests/support/Target.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

using namespace engine;

namespace {

/// What `brivanta` does on a player's first run, up to the first frame.
void showLogin()
{
    // mkdtemp writes the folder's real name over the six X's, so the string has to be writable and
    // end with them.
    std::string dataFolder = std::filesystem::temp_directory_path() / "brivanta-XXXXXX";
    if (!mkdtemp(dataFolder.data()))
        return;
    {
        // The window and the launch end with this block, before the folder given to the launch is
        // removed.
        desktop::Launch launch({.dataFolder = dataFolder, .practiceOnly = true});
        Window window("Brivanta", View{}.pixels);
        scheduler().scheduleOnce(&window, "end", 0, [] { director().end(); });
        window.run(launch.getApplication());
        // Waits until the GPU has finished, so that the report does not come before the drawing is
        // done.
        glFinish();
        // The number says nothing; its arrival is the signal, and it is sent only if the login
        // layer is there.
        if (drive::Target("class:LoginLayer").find())
            bench::report(0);
    }
    std::filesystem::remove_all(dataFolder);
}

const bench::Role loginRole("--show-login", showLogin);

// The watch starts before the process does and is read before the child goes out of scope, so
// launching counts and shutting down does not.
void timeFirstReport(benchmark::State& state, const std::function<bench::Child()>& start)
{
    for ([[maybe_unused]] const auto iteration : state) {
        const bench::Stopwatch stopwatch;
        bench::Child child = start();
        child.read();
        state.SetIterationTime(stopwatch.seconds());
    }
}

void startBareWindow(benchmark::State& state)
{
    // The bare program reports twice; only its first report, once the empty window shows, is
    // awaited here.
    timeFirstReport(state, bench::Child::bare);
}

void startGame(benchmark::State& state)
{
    timeFirstReport(state, [] { return bench::Child::playing(loginRole); });
}

BENCHMARK(startBareWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(startGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// If the bare window's median is 200 ms, the game's may be 300 ms at most.
const bench::Target target({.description = "start to the first login frame, against an empty window: the medians",
                            .benchmark = "startGame",
                            .baseline = "startBareWindow",
                            .atMost = 1.5,
                            .pick = bench::Pick::Median});

} // namespace
