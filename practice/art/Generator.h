// Brings a resource folder up to date with a folder of manifests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct Report {
    int made = 0;    // resources; a sheet or font with its texture counts once
    int removed = 0; // files
    std::vector<std::string> warnings;
};

// Makes what is new, changed or missing, and removes what it made earlier that no manifest names any more.
// Another `version` makes everything again. Throws with one line for each fault.
Report generate(const std::filesystem::path& manifests, const std::filesystem::path& resources,
                std::string_view version);

} // namespace art
