/*
 * Holds the settings in memory and stores them as a JSON object. open() replaces the values with
 * those in the file, the setters change memory only, and a flush writes everything out, either on
 * the calling thread or behind it. At most one background write is pending: opening and both kinds
 * of flush first wait for it.
 */
#include "engine/base/Settings.h"

#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace engine {
namespace {

// A value stored as the other type counts as absent: getBool() on a stored integer returns the
// fallback.
template <class T>
T valueOr(const auto& values, const std::string& key, T fallback)
{
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool writeDurably(const std::filesystem::path& path, const std::string& text)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    // The order matters: fflush hands the buffered text to the system, and only then can fsync
    // force it to the disk.
    const bool written = std::fputs(text.c_str(), out) >= 0 && std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    // Closing comes first in the condition, so the file is closed even after a failed write.
    return std::fclose(out) == 0 && written;
}

// The draft lies in the same folder, so the rename swaps it in as one step; if writing the draft
// fails, the old file stays as it was.
bool replaceFile(const std::filesystem::path& file, const std::string& text)
{
    const std::filesystem::path draft = file.string() + ".new";
    return writeDurably(draft, text) && std::rename(draft.c_str(), file.c_str()) == 0;
}

void warnOfFailure(const std::filesystem::path& file)
{
    warn("cannot save the settings to %s", file.c_str());
}

} // namespace

Settings& settings()
{
    static Settings instance;
    return instance;
}

void Settings::open(const std::filesystem::path& path)
{
    // A pending write may be replacing the very file that is about to be read.
    awaitFlushBehind();
    file = path;
    values.clear();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return;

    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the warning below.
    const auto stored = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    if (!stored.is_object()) {
        warn("%s is corrupt; using the default settings", file.c_str());
        return;
    }
    // Entries of other types are skipped, so the next flush leaves them out of the file.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number_integer())
            values[key] = value.get<int>();
    }
}

bool Settings::getBool(const std::string& key, bool fallback) const
{
    return valueOr(values, key, fallback);
}

int Settings::getInt(const std::string& key, int fallback) const
{
    return valueOr(values, key, fallback);
}

void Settings::setBool(const std::string& key, bool value)
{
    values[key] = value;
}

void Settings::setInt(const std::string& key, int value)
{
    values[key] = value;
}

std::string Settings::contents() const
{
    auto stored = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](auto value) { stored[entry.first] = value; }, entry.second);
    return stored.dump(2) + '\n';
}

void Settings::flush() const
{
    awaitFlushBehind();
    if (!file.empty() && !replaceFile(file, contents()))
        warnOfFailure(file);
}

void Settings::flushBehind() const
{
    // Two writes at once would share the same draft file.
    awaitFlushBehind();
    // The task gets its own copies of the path and text, so the settings may change while it
    // writes.
    if (!file.empty())
        flushing = std::async(std::launch::async, [file = file, text = contents()] {
            // An empty path reports success; otherwise it is the file that could not be saved.
            return replaceFile(file, text) ? std::filesystem::path() : file;
        });
}

// Taking the result leaves the future invalid, so a failure is reported once and a repeated call
// returns at once.
void Settings::awaitFlushBehind() const
{
    // A failure is told here, on the caller's thread, where the log is written.
    if (const std::filesystem::path failed = flushing.valid() ? flushing.get() : std::filesystem::path();
        !failed.empty())
        warnOfFailure(failed);
}

} // namespace engine
