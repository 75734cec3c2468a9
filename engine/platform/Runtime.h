#pragma once

#include <filesystem>

namespace engine {

/// One launch of the engine. Its end takes the scene off stage and resets the director, the scheduler, HTTP, the
/// caches and the audio, so that one process can launch many times, one after the other.
class Runtime {
public:
    /// The data folder keeps the settings and the records; with none, nothing outlives the launch. Sound stays silent
    /// until a Window opens the device.
    explicit Runtime(const std::filesystem::path& resources, const std::filesystem::path& dataFolder = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // What every host checks before it launches. Each throws std::runtime_error, with one sentence for the user.

    /// The folder, when it is there and holds something.
    static std::filesystem::path checkResources(const std::filesystem::path& folder);
    /// Makes the folder where the game keeps what it stores, unless it is empty (nothing is kept).
    static void prepareDataFolder(const std::filesystem::path& folder);
};

} // namespace engine
