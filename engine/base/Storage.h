// Small records that outlive the process, each a file of its own in a folder of the data folder: what must not be
// lost when the system ends the game at any moment, as a phone's does in the background.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine::storage {

/// Where the shelves lie. With an empty path the records are kept in memory only, until the folder is set again.
void setFolder(const std::filesystem::path& folder);

/// Replaces the record, or adds it. Once it returns true the record is on disk: a kill at any moment before that leaves
/// the record as it was, whole. A name is of letters, digits, "-", "_" and "."; any other is refused.
bool put(std::string_view shelf, std::string_view name, std::string_view text);
/// Removes the record, for good once it returns.
void erase(std::string_view shelf, std::string_view name);
/// Every record of the shelf, by name. A damaged one is left out, with a warning, and stays on disk as it is.
std::map<std::string, std::string> list(std::string_view shelf);

} // namespace engine::storage
