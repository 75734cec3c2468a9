// The values that come with the build, as CMake cache variables. A host may override them before the launch.
#pragma once

#include <string>

struct BuildSettings {
    static BuildSettings& get();

    /// Base addresses, without a trailing slash; empty when none was built in.
    std::string loginServer;
    std::string payServer;
    std::string analyticsKey;
    /// The store that this build is made for.
    std::string channel = "qq";
};
