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
    auto file = findOptional(path);
    if (!file && !path.empty())
        missingPaths.emplace(path);
    return file;
}

std::optional<std::filesystem::path> findOptional(std::string_view path)
{
    std::error_code error;
    if (auto file = root / path; !path.empty() && staysInside(path) && std::filesystem::is_regular_file(file, error))
        return file;
    return std::nullopt;
}

std::string read(std::string_view path)
{
    const auto file = find(path);
    if (!file)
        return {};
    // Read into one block of the file's size: a buffer grown as it fills leaves its smaller copies in the heap, and
    // pictures are read all the time.
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return {};
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    std::string bytes(error ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // Whatever lies beyond the measured size is read too: a file that grew, or one whose size could not be told.
    if (in) {
        std::ostringstream rest;
        rest << in.rdbuf();
        bytes += std::move(rest).str();
    }
    return bytes;
}

const std::set<std::string>& missing()
{
    return missingPaths;
}

} // namespace engine::files
