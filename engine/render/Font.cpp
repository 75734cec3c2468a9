#include "engine/render/Font.h"

#include "engine/base/Files.h"
#include "engine/base/LateLibrary.h"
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

// The font libraries are loaded with the first text: the login screen shows none, and they and what they link would
// slow the program's start and the graphics driver's (see net/Curl.h).

/// FreeType's functions that the fonts call.
struct FreeType {
    decltype(&FT_New_Face) newFace = nullptr;
    decltype(&FT_Done_Face) doneFace = nullptr;
    decltype(&FT_Get_Char_Index) charIndex = nullptr;
    decltype(&FT_Get_Advance) advance = nullptr;
    decltype(&FT_Set_Char_Size) setCharSize = nullptr;
    decltype(&FT_Load_Char) loadChar = nullptr;
    decltype(&FT_Get_Glyph) getGlyph = nullptr;
    decltype(&FT_Glyph_To_Bitmap) toBitmap = nullptr;
    decltype(&FT_Done_Glyph) doneGlyph = nullptr;
    decltype(&FT_Stroker_New) strokerNew = nullptr;
    decltype(&FT_Stroker_Set) strokerSet = nullptr;
    decltype(&FT_Stroker_Done) strokerDone = nullptr;
    decltype(&FT_Glyph_StrokeBorder) strokeBorder = nullptr;
    FT_Library library = nullptr;
};

bool findAll(LateLibrary& found, FreeType& freeType)
{
    decltype(&FT_Init_FreeType) init = nullptr;
    const bool whole =
        found.find("FT_Init_FreeType", init) && found.find("FT_New_Face", freeType.newFace) &&
        found.find("FT_Done_Face", freeType.doneFace) && found.find("FT_Get_Char_Index", freeType.charIndex) &&
        found.find("FT_Get_Advance", freeType.advance) && found.find("FT_Set_Char_Size", freeType.setCharSize) &&
        found.find("FT_Load_Char", freeType.loadChar) && found.find("FT_Get_Glyph", freeType.getGlyph) &&
        found.find("FT_Glyph_To_Bitmap", freeType.toBitmap) && found.find("FT_Done_Glyph", freeType.doneGlyph) &&
        found.find("FT_Stroker_New", freeType.strokerNew) && found.find("FT_Stroker_Set", freeType.strokerSet) &&
        found.find("FT_Stroker_Done", freeType.strokerDone) &&
        found.find("FT_Glyph_StrokeBorder", freeType.strokeBorder);
    // Never given back, as the library is never closed.
    return whole && (init(&freeType.library) == 0 || found.fail("it cannot start"));
}

/// Null, with the reason logged, when it cannot be loaded.
const FreeType* freeType()
{
    return LateLibrary::load<FreeType>({.onPhone = "libfreetype.so", .onDesktop = "libfreetype.so.6"},
                                       "the font library", findAll);
}

/// Fontconfig's functions that the fonts call.
struct Fontconfig {
    decltype(&FcInitLoadConfigAndFonts) loadConfig = nullptr;
    decltype(&FcPatternCreate) patternCreate = nullptr;
    decltype(&FcPatternAddString) patternAddString = nullptr;
    decltype(&FcConfigSubstitute) configSubstitute = nullptr;
    decltype(&FcDefaultSubstitute) defaultSubstitute = nullptr;
    decltype(&FcFontSort) fontSort = nullptr;
    decltype(&FcPatternDestroy) patternDestroy = nullptr;
    decltype(&FcPatternGetCharSet) patternGetCharSet = nullptr;
    decltype(&FcCharSetHasChar) charSetHasChar = nullptr;
    decltype(&FcPatternGetString) patternGetString = nullptr;
    decltype(&FcPatternGetInteger) patternGetInteger = nullptr;
    decltype(&FcFontSetDestroy) fontSetDestroy = nullptr;
};

bool findAll(LateLibrary& found, Fontconfig& config)
{
    return found.find("FcInitLoadConfigAndFonts", config.loadConfig) &&
           found.find("FcPatternCreate", config.patternCreate) &&
           found.find("FcPatternAddString", config.patternAddString) &&
           found.find("FcConfigSubstitute", config.configSubstitute) &&
           found.find("FcDefaultSubstitute", config.defaultSubstitute) && found.find("FcFontSort", config.fontSort) &&
           found.find("FcPatternDestroy", config.patternDestroy) &&
           found.find("FcPatternGetCharSet", config.patternGetCharSet) &&
           found.find("FcCharSetHasChar", config.charSetHasChar) &&
           found.find("FcPatternGetString", config.patternGetString) &&
           found.find("FcPatternGetInteger", config.patternGetInteger) &&
           found.find("FcFontSetDestroy", config.fontSetDestroy);
}

/// The installed fonts' library, asked for only when the resource folder has no face.
const Fontconfig* fontconfig()
{
    return LateLibrary::load<Fontconfig>({.onPhone = "libfontconfig.so", .onDesktop = "libfontconfig.so.1"},
                                         "the installed fonts' library", findAll);
}

/// A file, and the number of a face in it.
using FaceLocation = std::pair<std::string, int>;

/// Faces stay open for the life of the process.
struct Library {
    /// The fonts installed on a desktop, asked for only when the resource folder has none.
    FcConfig* installed()
    {
        if (!systemFonts && fontconfig())
            systemFonts = fontconfig()->loadConfig();
        return systemFonts;
    }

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
    const FreeType* freeType = engine::freeType();
    if (!freeType)
        return std::nullopt;
    FT_Face face = nullptr;
    const bool usable = freeType->newFace(freeType->library, location.first.c_str(), location.second, &face) == 0 &&
                        FT_IS_SCALABLE(face) && freeType->charIndex(face, kChineseSample) != 0;
    freeType->doneFace(face);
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
    if (!installed)
        return {};
    const Fontconfig& config = *fontconfig();
    FcPattern* wanted = config.patternCreate();
    for (const char* family : {name.c_str(), kDefaultFamily})
        config.patternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    config.configSubstitute(installed, wanted, FcMatchPattern);
    config.defaultSubstitute(wanted);
    FcResult result{};
    FcFontSet* nearestFirst = config.fontSort(installed, wanted, FcFalse, nullptr, &result);
    config.patternDestroy(wanted);
    if (!nearestFirst)
        return {};

    FaceLocation location;
    for (FcPattern* candidate : std::span(nearestFirst->fonts, static_cast<std::size_t>(nearestFirst->nfont))) {
        FcCharSet* characters = nullptr;
        FcChar8* file = nullptr;
        if (config.patternGetCharSet(candidate, FC_CHARSET, 0, &characters) == FcResultMatch &&
            config.charSetHasChar(characters, kChineseSample) &&
            config.patternGetString(candidate, FC_FILE, 0, &file) == FcResultMatch) {
            location.first = reinterpret_cast<const char*>(file);
            config.patternGetInteger(candidate, FC_INDEX, 0, &location.second);
            break;
        }
    }
    config.fontSetDestroy(nearestFirst);
    return location;
}

FT_Face open(const FaceLocation& location)
{
    FT_Face face = nullptr;
    const FreeType* freeType = engine::freeType();
    if (freeType && freeType->newFace(freeType->library, location.first.c_str(), location.second, &face) == 0 &&
        FT_IS_SCALABLE(face))
        return face;
    if (freeType)
        freeType->doneFace(face);
    warn("No font with Chinese characters is installed, so text will not be shown");
    return nullptr;
}

void grow(const FreeType& freeType, FT_Glyph& glyph, int pixels)
{
    FT_Stroker stroker = nullptr;
    if (freeType.strokerNew(freeType.library, &stroker) != 0)
        return;
    freeType.strokerSet(stroker, pixels * kUnitsPerPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    freeType.strokeBorder(&glyph, stroker, false, true);
    freeType.strokerDone(stroker);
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
    // A face was opened by the library, so it is loaded.
    if (const FreeType* freeType = face ? engine::freeType() : nullptr;
        isNew && freeType && freeType->advance(face, freeType->charIndex(face, code), FT_LOAD_NO_SCALE, &units) == 0)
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
    const FreeType* freeType = face ? engine::freeType() : nullptr;
    if (!freeType || !(size >= 1 && size < kPageSide) ||
        freeType->setCharSize(face, 0, std::lround(size * kUnitsPerPixel), 0, 0) != 0 ||
        freeType->loadChar(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        freeType->getGlyph(face->glyph, &shape) != 0)
        return std::nullopt;
    if (outline > 0)
        grow(*freeType, shape, outline);

    std::optional<Drawn> drawn;
    if (freeType->toBitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& bitmap = *reinterpret_cast<FT_BitmapGlyph>(shape);
        if (bitmap.bitmap.width > 0)
            drawn =
                Drawn{toImage(bitmap.bitmap), {bitmap.left - 1, bitmap.top - static_cast<int>(bitmap.bitmap.rows) - 1}};
    }
    freeType->doneGlyph(shape);
    return drawn;
}

} // namespace engine
