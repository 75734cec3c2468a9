/*
 * Draws many small pictures, packs them in rows onto one texture and describes where each lies:
 * makeSheet as a property list of frames, makeFont as a text table of characters. Both return the
 * description first and the PNG second, and both take the texture's name from texturePath, so that
 * the name inside the description matches the file. pack fills in the places of the tiles and must
 * run before a description is written.
 */
#include "practice/art/Atlas.h"

#include "practice/art/Encoding.h"
#include "practice/art/PropertyList.h"
#include "practice/art/styles/Style.h"

#include <sstream>

namespace art {
namespace {

// The name is a frame's name in a sheet and a single character in a font. The place is the top
// left corner on the texture, and means nothing until pack has set it.
struct Tile {
    std::string name;
    Canvas picture;
    int x = 0, y = 0;
};

// Places the tiles in rows, and returns the texture that holds them.
Canvas pack(std::vector<Tile>& tiles)
{
    constexpr int kGap = 2, kRowWidth = 2048;
    Size used;
    int x = 0, y = 0;
    for (Tile& tile : tiles) {
        const Size size = tile.picture.size();
        // Widths 1000, 1000 and 100 start at 0 and 1002, and the third would end at 2104, so it
        // opens a new row. The test for x > 0 lets a tile wider than a row stay at the start of
        // one.
        if (x > 0 && x + size.width > kRowWidth) {
            x = 0;
            // The height used so far is the bottom of the tallest tile, so rows never overlap.
            y = used.height + kGap;
        }
        tile.x = x;
        tile.y = y;
        used = {std::max(used.width, x + size.width), std::max(used.height, y + size.height)};
        x += size.width + kGap;
    }
    Canvas texture(used);
    for (const Tile& tile : tiles)
        texture.paste(tile.picture, {1.0 * tile.x, 1.0 * tile.y});
    return texture;
}

std::string pair(int first, int second)
{
    return '{' + std::to_string(first) + ',' + std::to_string(second) + '}';
}

// All sheets share one frame cache, so an animation's frames are named after its path.
std::string frameName(const Entry& entry, int index)
{
    if (entry.kind == Kind::Frame)
        return entry.frame;
    // Frame 3 of "a/run.plist" is "a/run_03.png", and frame 12 is "a/run_12.png".
    return std::filesystem::path(entry.path).replace_extension().string() + (index < 10 ? "_0" : "_") +
           std::to_string(index) + ".png";
}

} // namespace

std::filesystem::path texturePath(const Entry& entry)
{
    // The game evicts a sheet's texture by name, and expects the sheet's own with another extension.
    if (entry.kind == Kind::Animation)
        return std::filesystem::path(entry.path).replace_extension(".png");
    // The extension is added, not replaced: "a.fnt" gives "a.fnt.png".
    return entry.path + ".png";
}

std::vector<File> makeSheet(const std::vector<Entry>& entries)
{
    std::vector<Tile> tiles;
    for (const Entry& entry : entries) {
        for (int i = 0; i < entry.frameCount; ++i)
            tiles.push_back({frameName(entry, i), drawPicture(entry, i)});
    }
    const Canvas texture = pack(tiles);

    std::string frames;
    for (const Tile& tile : tiles) {
        const std::string size = pair(tile.picture.size().width, tile.picture.size().height);
        // A 30 by 40 tile at 12,0 is written as "{{12,0},{30,40}}". Nothing is trimmed or turned,
        // so the offset is zero and the source size equals the frame's.
        frames += plist::field(tile.name, "dict",
                               plist::field("frame", "string", '{' + pair(tile.x, tile.y) + ',' + size + '}') +
                                   plist::field("offset", "string", pair(0, 0)) + "<key>rotated</key><false/>\n" +
                                   plist::field("sourceSize", "string", size));
    }
    // The first entry names both files, so the list must not be empty and its entries must share
    // one path.
    const auto path = texturePath(entries.front());
    const std::string metadata = plist::field("format", "integer", "2") +
                                 plist::field("size", "string", pair(texture.size().width, texture.size().height)) +
                                 plist::field("textureFileName", "string", path.filename());
    return {{entries.front().path,
             plist::document(plist::field("frames", "dict", frames) + plist::field("metadata", "dict", metadata))},
            {path, encodePng(texture)}};
}

std::vector<File> makeFont(const Entry& entry)
{
    const Layer& layer = entry.layers.front();
    // Whole-number division: size 26 gives a line height of 32 and a padding of 5.
    const int size = layer.number.value_or(26), lineHeight = size * 5 / 4, padding = size / 6 + 1;
    const Colour ink = layer.colour(kWhite);
    const Lettering lettering{
        .size = 1.0 * size, .ink = ink, .edge = layer.edge.value_or(edgeFor(ink)), .shaded = !layer.has("plain")};

    // The set drops repeats, so a caption may contain characters that the ASCII range already
    // brings.
    std::set<std::string> alphabet;
    for (char ascii = ' '; ascii <= '~'; ++ascii)
        alphabet.emplace(1, ascii);
    for (const std::string& character : characters(layer.caption()))
        alphabet.insert(character);

    Canvas ruler({1, 1});
    std::vector<Tile> tiles;
    for (const std::string& character : alphabet) {
        const int width = static_cast<int>(std::ceil(ruler.textWidth(character, size))) + 2 * padding;
        Canvas glyph({width, lineHeight});
        glyph.text(character, {0, 0, 1.0 * width, 1.0 * lineHeight}, lettering);
        tiles.push_back({character, std::move(glyph)});
    }
    const Canvas texture = pack(tiles);

    const auto path = texturePath(entry);
    std::ostringstream text;
    text << "info face=\"Brivanta\" size=" << size << " unicode=1 padding=0,0,0,0 spacing=2,2\n"
         << "common lineHeight=" << lineHeight << " base=" << size << " scaleW=" << texture.size().width
         << " scaleH=" << texture.size().height << " pages=1 packed=0\n"
         << "page id=0 file=" << path.filename() << "\nchars count=" << tiles.size() << '\n';
    for (const Tile& tile : tiles) {
        const int width = tile.picture.size().width;
        // The negative offset takes back the left padding. At size 26, a character 13 wide has a
        // picture 23 wide and advances 23 - 10 + 1 = 14.
        text << "char id=" << static_cast<unsigned>(codePoint(tile.name)) << " x=" << tile.x << " y=" << tile.y
             << " width=" << width << " height=" << lineHeight << " xoffset=" << -padding
             << " yoffset=0 xadvance=" << width - 2 * padding + size / 20 << " page=0 chnl=15\n";
    }
    return {{entry.path, text.str()}, {path, encodePng(texture)}};
}

} // namespace art
