#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

/// How the game is to be launched on a desktop.
struct Options {
    /// Empty: ../resources, seen from the executable's folder.
    std::filesystem::path resources;
    /// Keeps the settings, the device's id and the practice server's saved games. Empty: nothing is kept.
    std::filesystem::path dataFolder;
    /// Empty: the address that was built in, or else the practice server's.
    std::string loginServer;
    std::string payServer;
    /// Sets the built-in addresses aside.
    bool practiceOnly = false;
    /// In pixels.
    std::optional<engine::Size> size;
    /// Of the game's chance and the practice server's. Without one, every run differs.
    std::optional<std::uint32_t> seed;
    bool verbose = false;
};

} // namespace desktop
