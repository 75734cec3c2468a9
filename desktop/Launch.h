#pragma once

#include "Classes/core/AppDelegate.h"
#include "Classes/core/BuildSettings.h"
#include "desktop/DesktopHost.h"
#include "desktop/Options.h"
#include "engine/platform/Runtime.h"
#include "practice/server/PracticeServer.h"

#include <future>
#include <memory>

namespace desktop {

/// The folder given, or else the build's own. Throws std::runtime_error, with one sentence for the user, when it is
/// missing or empty.
std::filesystem::path resourceFolder(const std::filesystem::path& given);

/// All that one run of the game needs, short of a window: the engine, the host, the application object and, when
/// there is no other server, the practice server. Its end leaves the process ready for another.
class Launch {
public:
    /// Throws std::runtime_error, with one sentence for the user, for a folder or an address that cannot be used.
    explicit Launch(const Options& options);
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    ~Launch();

    /// Not launched yet.
    engine::Application& getApplication() { return *application; }
    DesktopHost& getHost() { return *host; }
    /// Null when the game talks to another server. Waits for the practice server to start; throws
    /// std::runtime_error, with one sentence for the user, when it could not, and the game then stops at its next
    /// frame.
    practice::PracticeServer* getPracticeServer();
    /// Throws why the practice server could not start, if it could not.
    void checkPracticeServer();

private:
    static constexpr const char* kServerWatch = "practice server";

    void chooseServers(const Options& options);
    void startPracticeServer();
    void watchPracticeServer();

    const BuildSettings builtIn = BuildSettings::get();
    // Until the pages for the first frame are ready.
    std::future<void> heapFaultedIn;
    // Until the first frame is drawn.
    std::optional<practice::ServerOptions> serverToStart;
    bool watchedAFrame = false;
    // The practice server once it has started, or why it could not.
    std::shared_future<std::unique_ptr<practice::PracticeServer>> practiceServer;
    std::optional<DesktopHost> host;
    std::optional<AppDelegate> application;
    std::optional<engine::Runtime> runtime;
};

} // namespace desktop
