// The resource folder. Paths are relative to it; one that is absolute or leaves it names a missing file.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine::files {

void setRoot(const std::filesystem::path& folder);

/// Where the file lies on disk; nothing when it is missing.
std::optional<std::filesystem::path> find(std::string_view path);
/// The same for a file that a resource folder may lack, with a fallback: not counted among the missing.
std::optional<std::filesystem::path> findOptional(std::string_view path);
/// The file's bytes; empty when it is missing.
std::string read(std::string_view path);

/// Every path, other than "", that was looked for in vain since the root was set.
const std::set<std::string>& missing();

} // namespace engine::files
