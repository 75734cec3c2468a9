#include "engine/base/Files.h"

#include <fstream>
#include <sstream>

namespace engine::files {
namespace {

std::filesystem::path root;
std::set<std::string> missingPaths;

bool staysInside(std::string_view path)
{
    const auto normal = std::filesystem::path(path).lexically_normal();
    return path.find('\0') == std::string_view::npos && normal.is_relative() && *normal.begin() != "..";
}

} // namespace

void setRoot(const std::filesystem::path& folder)
{
    root = folder;
    missingPaths.clear();
}

std::optional<std::filesystem::path> find(std::string_view path)
{
    if (path.empty())
        return std::nullopt;
    std::error_code error;
    if (auto file = root / path; staysInside(path) && std::filesystem::is_regular_file(file, error))
        return file;
    missingPaths.emplace(path);
    return std::nullopt;
}

std::string read(std::string_view path)
{
    std::ostringstream bytes;
    if (const auto file = find(path))
        bytes << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

const std::set<std::string>& missing()
{
    return missingPaths;
}

} // namespace engine::files
