/*
 * Moves whole files as raw bytes and cuts up text, with `codePoint` decoding one of the pieces
 * that `characters` yields.
 */
#include "practice/art/Files.h"

#include <fstream>
#include <sstream>

namespace art {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // The flush comes before the test, so that an error that shows only when the buffer is emptied
    // is noticed too.
    if (!(out << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> split(std::string_view text, char separator)
{
    // Starting with one piece means that the result is never empty, even for empty text. Callers
    // rely on this when they take `front()` and `back()`.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::vector<std::string> characters(std::string_view utf8)
{
    std::vector<std::string> result;
    for (const char byte : utf8) {
        const bool continues = (byte & 0xC0) == 0x80;
        if (!continues || result.empty())
            result.emplace_back();
        result.back() += byte;
    }
    return result;
}

char32_t codePoint(std::string_view character)
{
    if (character.size() == 1)
        return static_cast<char32_t>(character[0] & 0x7F);
    // The mask drops the length bits of the first byte. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    auto code = static_cast<char32_t>(character[0] & (0x7F >> character.size()));
    for (const char byte : character.substr(1))
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    return code;
}

} // namespace art
