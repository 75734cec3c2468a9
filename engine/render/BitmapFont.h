#pragma once

#include "engine/render/Textures.h"

#include <map>
#include <memory>
#include <string_view>

namespace engine {

/// A font whose characters are cut from pictures, as a text .fnt file describes them.
class BitmapFont {
public:
    struct Character {
        Ref<SpriteFrame> page;
        Rect part;   ///< in the page's pixels, y down
        Vec2 offset; ///< from the pen, at the top of the line, to the part's upper-left corner, y down
        float advance = 0;
    };

    /// Null when the file or one of its pictures is missing or corrupt.
    static std::shared_ptr<const BitmapFont> load(std::string_view path);
    /// The line height that the file gives, whether its pictures are there or not; 0 when it gives none.
    static float lineHeightOf(std::string_view path);
    static void clearCache();

    float getLineHeight() const { return lineHeight; }
    /// Null when the font lacks it.
    const Character* find(char32_t code) const;
    float getKerning(char32_t first, char32_t second) const;

private:
    bool parse(std::string_view path);

    float lineHeight = 0;
    std::map<char32_t, Character> characters;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

} // namespace engine
