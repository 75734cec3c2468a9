#include "engine/render/Font.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <memory>
#include <optional>
#include <span>

namespace engine {
namespace {

constexpr char kDefaultFamily[] = "WenQuanYi Micro Hei";
/// The game's font, which travels in the resource folder: a phone has no fonts to look up.
constexpr char kBundledFace[] = "fonts/wqy-microhei.ttc";
constexpr char32_t kChineseSample = U'篮';
constexpr int kPageSide = 1024;
constexpr int kUnitsPerPixel = 64;

/// Packs glyphs in rows, and starts another page when one is full. A page remembers what it holds, so that it can give
/// its pixels up under the textures' budget and draw its glyphs again when it is needed again: names, mail and
/// rankings bring characters without end.
class GlyphAtlas {
public:
    /// Where a glyph lies on its page, and what draws it.
    struct Placed {
        const Font* font = nullptr;
        char32_t code = 0;
        float size = 0;
        int outline = 0;
        int left = 0;
        int top = 0;
    };

    Glyph add(Placed glyph, const Image& picture, Vec2 lowerLeft)
    {
        if (picture.width > kPageSide || picture.height > kPageSide)
            return {};
        std::optional<RowPacking::Place> at;
        if (pages.empty() || !(at = packing.place(picture.width, picture.height))) {
            auto placed = std::make_shared<std::vector<Placed>>();
            pages.push_back({makeRef<Texture>(kPageSide, [placed](Texture& page) { redraw(page, *placed); }), placed});
            packing = RowPacking(kPageSide);
            at = packing.place(picture.width, picture.height);
        }

        const Page& page = pages.back();
        glyph.left = at->left;
        glyph.top = at->top;
        page.placed->push_back(glyph);
        page.texture->paste(picture, at->left, at->top);
        const Rect area{{at->left, at->top}, {picture.width, picture.height}};
        return {page.texture, {lowerLeft, area.size}, page.texture->cornersOf(area)};
    }

private:
    struct Page {
        Ref<Texture> texture;
        std::shared_ptr<std::vector<Placed>> placed;
    };

    static void redraw(Texture& page, const std::vector<Placed>& placed)
    {
        for (const Placed& glyph : placed)
            if (const auto drawn = glyph.font->draw(glyph.code, glyph.size, glyph.outline))
                page.paste(drawn->picture, glyph.left, glyph.top);
    }

    std::vector<Page> pages;
    RowPacking packing{kPageSide};
};

/// A file, and the number of a face in it.
using FaceLocation = std::pair<std::string, int>;

/// Faces stay open for the life of the process.
struct Library {
    Library() { FT_Init_FreeType(&freeType); }

    /// The fonts installed on a desktop, asked for only when the resource folder has none.
    FcConfig* installed()
    {
        if (!systemFonts)
            systemFonts = FcInitLoadConfigAndFonts();
        return systemFonts;
    }

    FT_Library freeType = nullptr;
    FcConfig* systemFonts = nullptr;
    std::map<FaceLocation, Font> byLocation;
    /// Whether the resource folder has the game's face, once asked. A new folder may differ.
    std::optional<std::optional<FaceLocation>> bundled;
    std::map<std::string, Font*, std::less<>> byName;
    GlyphAtlas atlas;
};

Library* openedLibrary = nullptr;
unsigned glyphsVersion = 0;

Library& library()
{
    if (!openedLibrary)
        openedLibrary = new Library;
    return *openedLibrary;
}

/// The resource folder's face, when it is there and has Chinese.
std::optional<FaceLocation> locateBundled()
{
    const auto file = files::findOptional(kBundledFace);
    if (!file)
        return std::nullopt;
    FaceLocation location{file->string(), 0};
    FT_Face face = nullptr;
    const bool usable = FT_New_Face(library().freeType, location.first.c_str(), location.second, &face) == 0 &&
                        FT_IS_SCALABLE(face) && FT_Get_Char_Index(face, kChineseSample) != 0;
    FT_Done_Face(face);
    if (!usable) {
        warn("The font %s in the resources cannot be used", kBundledFace);
        return std::nullopt;
    }
    return location;
}

/// The installed face nearest to the name, or else to the game's own font, that has Chinese.
FaceLocation locateInstalled(const std::string& name)
{
    FcConfig* installed = library().installed();
    FcPattern* wanted = FcPatternCreate();
    for (const char* family : {name.c_str(), kDefaultFamily})
        FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(installed, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    FcFontSet* nearestFirst = FcFontSort(installed, wanted, FcFalse, nullptr, &result);
    FcPatternDestroy(wanted);
    if (!nearestFirst)
        return {};

    FaceLocation location;
    for (FcPattern* candidate : std::span(nearestFirst->fonts, static_cast<std::size_t>(nearestFirst->nfont))) {
        FcCharSet* characters = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &characters) == FcResultMatch &&
            FcCharSetHasChar(characters, kChineseSample) &&
            FcPatternGetString(candidate, FC_FILE, 0, &file) == FcResultMatch) {
            location.first = reinterpret_cast<const char*>(file);
            FcPatternGetInteger(candidate, FC_INDEX, 0, &location.second);
            break;
        }
    }
    FcFontSetDestroy(nearestFirst);
    return location;
}

FT_Face open(const FaceLocation& location)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library().freeType, location.first.c_str(), location.second, &face) == 0 && FT_IS_SCALABLE(face))
        return face;
    FT_Done_Face(face);
    warn("No font with Chinese characters is installed, so text will not be shown");
    return nullptr;
}

void grow(FT_Glyph& glyph, int pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library().freeType, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, pixels * kUnitsPerPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// White, within a clear border of one pixel that keeps its neighbours in the atlas from bleeding in.
Image toImage(const FT_Bitmap& coverage)
{
    const auto width = static_cast<int>(coverage.width);
    const auto height = static_cast<int>(coverage.rows);
    Image image = Image::filled(width + 2, height + 2, {0, 0, 0, 0});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t level = coverage.buffer[y * coverage.pitch + x];
            image.at(x + 1, y + 1) = {level, level, level, level};
        }
    return image;
}

} // namespace

Font& Font::named(std::string_view name)
{
    if (const auto known = library().byName.find(name); known != library().byName.end())
        return *known->second;

    // The game has one font, so the resources' face stands for every name.
    if (!library().bundled)
        library().bundled = locateBundled();
    const std::optional<FaceLocation>& bundled = *library().bundled;
    const FaceLocation location = bundled ? *bundled : locateInstalled(std::string(name));
    auto opened = library().byLocation.find(location);
    if (opened == library().byLocation.end())
        opened = library().byLocation.try_emplace(location, open(location)).first;
    return *(library().byName[std::string(name)] = &opened->second);
}

void Font::clearGlyphs()
{
    if (!openedLibrary)
        return;
    ++glyphsVersion;
    for (auto& [location, font] : openedLibrary->byLocation)
        font.glyphs.clear();
    openedLibrary->atlas = {};
    openedLibrary->bundled.reset();
    openedLibrary->byName.clear();
}

unsigned Font::getGlyphsVersion()
{
    return glyphsVersion;
}

float Font::getAscent(float size) const
{
    return std::round(face ? size * face->ascender / face->units_per_EM : size);
}

float Font::getLineHeight(float size) const
{
    return std::round(face ? size * static_cast<float>(face->ascender - face->descender) / face->units_per_EM : size);
}

float Font::getAdvance(char32_t code, float size)
{
    const auto [entry, isNew] = advances.try_emplace(code, 1.f);
    FT_Fixed units = 0;
    if (isNew && face && FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units) == 0)
        entry->second = static_cast<float>(units) / face->units_per_EM;
    return std::round(entry->second * size);
}

const Glyph& Font::getGlyph(char32_t code, float size, int outline)
{
    const auto [entry, isNew] = glyphs.try_emplace({code, size, outline});
    if (isNew)
        entry->second = rasterise(code, size, outline);
    return entry->second;
}

Glyph Font::rasterise(char32_t code, float size, int outline) const
{
    const auto drawn = draw(code, size, outline);
    return drawn ? library().atlas.add({this, code, size, outline}, drawn->picture, drawn->lowerLeft) : Glyph{};
}

std::optional<Font::Drawn> Font::draw(char32_t code, float size, int outline) const
{
    FT_Glyph shape = nullptr;
    if (!face || !(size >= 1 && size < kPageSide) ||
        FT_Set_Char_Size(face, 0, std::lround(size * kUnitsPerPixel), 0, 0) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(face->glyph, &shape) != 0)
        return std::nullopt;
    if (outline > 0)
        grow(shape, outline);

    std::optional<Drawn> drawn;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& bitmap = *reinterpret_cast<FT_BitmapGlyph>(shape);
        if (bitmap.bitmap.width > 0)
            drawn =
                Drawn{toImage(bitmap.bitmap), {bitmap.left - 1, bitmap.top - static_cast<int>(bitmap.bitmap.rows) - 1}};
    }
    FT_Done_Glyph(shape);
    return drawn;
}

} // namespace engine
