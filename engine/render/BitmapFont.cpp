/*
 * Reads text font descriptions into character and kerning tables, and keeps each result in one
 * cache keyed by the path as given. Loading parses a file on its first request, and later requests
 * share that font until the cache is cleared. A file that parses badly stays cached as a null font
 * beside the line height it gave, so measuring still works without pictures.
 */
#include "engine/render/BitmapFont.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <filesystem>

namespace engine {
namespace {

struct Loaded {
    std::shared_ptr<const BitmapFont> font;
    float lineHeight = 0;
};

using Cache = std::map<std::string, Loaded, std::less<>>;

// Never destroyed, so no font lets go of its pictures while the process exits.
Cache& cache()
{
    static auto& fonts = *new Cache;
    return fonts;
}

/// The value in a line such as `page id=0 file="a b.png"`; empty when the key is not there.
std::string_view field(std::string_view line, std::string_view key)
{
    // The leading space makes the key match whole. For the line above and the key file, the
    // closing quote is at 8, so 7 characters are taken from 1: a b.png.
    const std::string opening = ' ' + std::string(key) + '=';
    const std::size_t at = line.find(opening);
    if (at == std::string_view::npos)
        return {};
    const std::string_view rest = line.substr(at + opening.size());
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find_first_of(" \r"));
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view path)
{
    if (const auto cached = cache().find(path); cached != cache().end())
        return cached->second.font;
    // A missing file is not cached, so a later call looks for it again.
    if (!files::find(path))
        return nullptr;

    auto font = std::make_shared<BitmapFont>();
    const bool usable = font->parse(path);
    if (!usable)
        warn("%s is not a usable bitmap font", std::string(path).c_str());
    // Copied out first, because the braces below move the font away before they reach the height.
    const float lineHeight = font->lineHeight;
    return (cache()[std::string(path)] = {usable ? std::move(font) : nullptr, lineHeight}).font;
}

float BitmapFont::lineHeightOf(std::string_view path)
{
    load(path);
    const auto cached = cache().find(path);
    return cached == cache().end() ? 0 : cached->second.lineHeight;
}

void BitmapFont::clearCache()
{
    cache().clear();
}

// Stops at the first bad character, so the height survives only if its line came earlier. Page
// lines must likewise precede the characters that use them.
bool BitmapFont::parse(std::string_view path)
{
    std::map<int, SpriteFrame*> pages;
    for (const std::string& line : split(files::read(path), '\n')) {
        const auto number = [&](std::string_view key) { return toInt(field(line, key)); };
        const auto code = [&](std::string_view key) { return static_cast<char32_t>(number(key)); };
        if (line.starts_with("common ")) {
            lineHeight = static_cast<float>(number("lineHeight"));
        } else if (line.starts_with("page ")) {
            // A picture is sought beside the font: fonts/a.fnt naming b.png loads fonts/b.png.
            pages[number("id")] =
                textures::load(std::filesystem::path(path).replace_filename(field(line, "file")).string());
        } else if (line.starts_with("char ")) {
            SpriteFrame* page = pages[number("page")];
            if (!page || field(line, "xadvance").empty())
                return false;
            characters[code("id")] = {page,
                                      {{number("x"), number("y")}, {number("width"), number("height")}},
                                      {number("xoffset"), number("yoffset")},
                                      static_cast<float>(number("xadvance"))};
        } else if (line.starts_with("kerning ")) {
            kernings[{code("first"), code("second")}] = static_cast<float>(number("amount"));
        }
    }
    return lineHeight > 0 && !characters.empty();
}

const BitmapFont::Character* BitmapFont::find(char32_t code) const
{
    const auto found = characters.find(code);
    if (found != characters.end())
        return &found->second;
    log("missing glyph: U+%04X", static_cast<unsigned>(code));
    return nullptr;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const
{
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

} // namespace engine
