// Small values that are kept between runs.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Settings {
public:
    /// Starts over from the file; a missing or corrupt one gives the defaults. With an empty path nothing is stored.
    /// Waits for a flush behind to reach the disk.
    void open(const std::filesystem::path& path);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);

    /// Replaces the file atomically.
    void flush() const;
    /// The same, on a thread of its own, for a caller that cannot wait for the disk. What it writes is what is set
    /// now; the next flush, or opening, waits for it.
    void flushBehind() const;

private:
    std::string contents() const;
    void awaitFlushBehind() const;

    std::filesystem::path file;
    std::map<std::string, std::variant<bool, int>> values;
    mutable std::future<std::filesystem::path> flushing; // to the file that it could not replace, if it could not
};

Settings& settings();

} // namespace engine
