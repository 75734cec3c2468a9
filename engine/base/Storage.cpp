/*
 * Stores small texts by shelf and name, as files under a root folder or, while the root is empty,
 * in a nested map. Writing goes through a synced draft that is renamed over the record, and
 * listing checks what it reads against the length and digest in its first line. Shelf and record
 * names are checked before they become part of a path. The root and the map are plain globals
 * without a lock, so callers must not let calls overlap.
 */
#include "engine/base/Storage.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace engine::storage {
namespace {

namespace fs = std::filesystem;

/// A record on disk: this line, then the text. The sum covers the text.
constexpr std::string_view kHeader = "record ";
// isPlainName refuses names with this ending, so a draft such as "save.new" can neither clash with
// a record nor be listed as one.
constexpr std::string_view kDraft = ".new";

fs::path root;
/// The shelves while there is no folder.
std::map<std::string, std::map<std::string, std::string>, std::less<>> inMemory;

// The name becomes one path component: no slash passes, and refusing a leading dot rules out "."
// and "..".
bool isPlainName(std::string_view name)
{
    return !name.empty() && name.front() != '.' && name.size() <= 128 && !name.ends_with(kDraft) &&
           std::ranges::all_of(name,
                               [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; });
}

// A rename or removal changes the folder, not the file, so the folder itself has to be synced for
// the change to last.
bool syncFolder(const fs::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    // The close stands first so that it also runs after a failed sync.
    return ::close(descriptor) == 0 && synced;
}

bool writeFile(const fs::path& path, std::string_view bytes)
{
    std::FILE* out = std::fopen(path.c_str(), "wbe");
    if (!out)
        return false;
    // fsync sees only what the kernel holds, so the stream's own buffer must be flushed first.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
                         ::fsync(fileno(out)) == 0;
    return std::fclose(out) == 0 && written;
}

std::optional<std::string> readRecord(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string header;
    if (!std::getline(in, header) || !header.starts_with(kHeader))
        return std::nullopt;
    std::ostringstream rest;
    // Only the first line was consumed, so the text may hold line breaks of its own. An empty text
    // sets the fail bit of this stream, which does no harm: the string stays empty and matches a
    // length of 0.
    rest << in.rdbuf();
    std::string text = std::move(rest).str();
    std::uint64_t sum = 0;
    std::size_t length = 0;
    // The length catches a file cut short, the digest one whose bytes changed.
    if (std::sscanf(header.c_str() + kHeader.size(), "%zu %" SCNx64, &length, &sum) != 2 || length != text.size() ||
        sum != digest(text))
        return std::nullopt;
    return text;
}

} // namespace

void setFolder(const fs::path& folder)
{
    root = folder;
    // Records held in memory are dropped, not carried over to the new folder.
    inMemory.clear();
}

bool put(std::string_view shelf, std::string_view name, std::string_view text)
{
    if (!isPlainName(shelf) || !isPlainName(name)) {
        warn("refusing to store a record named %.*s", static_cast<int>(name.size()), name.data());
        return false;
    }
    if (root.empty()) {
        inMemory[std::string(shelf)][std::string(name)] = text;
        return true;
    }
    const fs::path folder = root / shelf;
    const fs::path file = folder / name;
    const fs::path draft = file.string() + std::string(kDraft);
    std::error_code error;
    // The error goes unread because a folder that could not be made shows up when the draft fails
    // to open.
    fs::create_directories(folder, error);
    // For "hello" the first line is "record 5 ", 16 hexadecimal digits and a line break.
    const std::string bytes = format("%.*s%zu %016" PRIx64 "\n", static_cast<int>(kHeader.size()), kHeader.data(),
                                     text.size(), digest(text)) +
                              std::string(text);
    // The new record is whole on disk before it takes the old one's name, and the name is on disk before this returns.
    if (writeFile(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0 && syncFolder(folder))
        return true;
    warn("cannot store %s: %s", file.c_str(), std::strerror(errno));
    return false;
}

void erase(std::string_view shelf, std::string_view name)
{
    if (!isPlainName(shelf) || !isPlainName(name))
        return;
    if (root.empty()) {
        if (const auto found = inMemory.find(shelf); found != inMemory.end())
            found->second.erase(std::string(name));
        return;
    }
    const fs::path folder = root / shelf;
    std::error_code error;
    // A record that was not there gives false without an error, so it is neither synced nor
    // reported.
    if (fs::remove(folder / name, error))
        syncFolder(folder);
    else if (error)
        warn("cannot remove %s: %s", (folder / name).c_str(), error.message().c_str());
}

std::map<std::string, std::string> list(std::string_view shelf)
{
    if (!isPlainName(shelf))
        return {};
    if (root.empty()) {
        const auto found = inMemory.find(shelf);
        return found == inMemory.end() ? std::map<std::string, std::string>{} : found->second;
    }
    std::map<std::string, std::string> records;
    std::error_code error;
    // A shelf that was never written has no folder: the iterator then starts at its end and the
    // result is empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(root / shelf, error)) {
        const std::string name = entry.path().filename().string();
        // A draft is what a kill interrupted: the record it was to replace is still whole under its own name.
        if (!isPlainName(name) || !entry.is_regular_file(error))
            continue;
        if (std::optional<std::string> text = readRecord(entry.path()))
            records.emplace(name, std::move(*text));
        else
            warn("%s is damaged: it is left out", entry.path().c_str());
    }
    return records;
}

} // namespace engine::storage
