// Whole files in and out, and the little text handling that the generator needs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct File {
    std::string path; // below the resource folder
    std::string bytes;
};

// Both throw on failure. Writing makes the folders on the way.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> characters(std::string_view utf8);
char32_t codePoint(std::string_view character);

} // namespace art
