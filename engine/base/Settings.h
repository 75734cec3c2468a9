// Small values that are kept between runs.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Settings {
public:
    /// Starts over from the file; a missing or corrupt one gives the defaults. With an empty path nothing is stored.
    void open(const std::filesystem::path& path);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);

    /// Replaces the file atomically.
    void flush() const;

private:
    std::filesystem::path file;
    std::map<std::string, std::variant<bool, int>> values;
};

Settings& settings();

} // namespace engine
