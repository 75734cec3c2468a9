// Fonts: the face in the resource folder, or else the system's. Measuring text needs only the face; a glyph is
// rasterised, into a shared atlas, when first drawn.
#pragma once

#include "engine/render/Textures.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>

struct FT_FaceRec_;

namespace engine {

struct Glyph {
    Texture* page = nullptr; ///< null when there is nothing to draw
    Rect box;                ///< relative to the pen on the baseline
    TexCorners source;
};

class Font {
public:
    /// The resource folder's face, whatever the name; without it, the installed face nearest to the name that has
    /// Chinese. With no fonts at all, text has a size but is blank.
    static Font& named(std::string_view name);
    /// Frees the atlas, and forgets which face each name gave; glyphs are rasterised again when next needed.
    static void clearGlyphs();
    /// Changes whenever glyphs handed out before may no longer be used.
    static unsigned getGlyphsVersion();

    explicit Font(FT_FaceRec_* face) : face(face) {}

    float getAscent(float size) const;
    float getLineHeight(float size) const;
    float getAdvance(char32_t code, float size);
    /// With an `outline` above 0, the glyph grown by that many pixels all round. It stays where it is until the glyphs
    /// are cleared.
    const Glyph& getGlyph(char32_t code, float size, int outline);

    /// A glyph's picture, white within a clear border of one pixel, and where its lower-left corner lies relative to
    /// the pen on the baseline. Nothing when there is nothing to draw.
    struct Drawn {
        Image picture;
        Vec2 lowerLeft;
    };
    std::optional<Drawn> draw(char32_t code, float size, int outline) const;

private:
    Glyph rasterise(char32_t code, float size, int outline) const;

    FT_FaceRec_* face;
    std::unordered_map<char32_t, float> advances; ///< at size 1
    std::map<std::tuple<char32_t, float, int>, Glyph> glyphs;
};

} // namespace engine
