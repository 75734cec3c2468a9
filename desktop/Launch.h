#pragma once

#include "Classes/core/AppDelegate.h"
#include "Classes/core/BuildSettings.h"
#include "desktop/DesktopHost.h"
#include "desktop/Options.h"
#include "engine/platform/Runtime.h"

#include <memory>

namespace practice {
class PracticeServer;
}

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
    /// Null when the game talks to another server.
    practice::PracticeServer* getPracticeServer() { return practiceServer.get(); }

private:
    void chooseServers(const Options& options);

    const BuildSettings builtIn = BuildSettings::get();
    std::unique_ptr<practice::PracticeServer> practiceServer;
    std::optional<DesktopHost> host;
    std::optional<AppDelegate> application;
    std::optional<engine::Runtime> runtime;
};

} // namespace desktop
