// The cache of named frames, and the layouts that a sheet's property list may have.
#include "engine/base/Log.h"
#include "engine/render/PropertyList.h"
#include "engine/render/Textures.h"

#include <cmath>
#include <filesystem>

namespace engine::frames {
namespace {

/// A missing or corrupt file is kept as one without names, so that it is reported once.
struct Sheet {
    std::optional<std::vector<std::string>> names;
    Vector<SpriteFrame> frames;
};

struct Cache {
    Map<SpriteFrame> byName;
    std::map<std::string, Sheet, std::less<>> bySheet;
};

Cache& cache()
{
    static auto& instance = *new Cache;
    return instance;
}

/// `area` is the kept part's place in the texture and its upright size; `offset` leads from the centre of the
/// untrimmed picture to the centre of the kept part, y up.
SpriteFrame::Packing pack(const Rect& area, Vec2 offset, Size untrimmed, bool rotated)
{
    const Size size = untrimmed.width > 0 && untrimmed.height > 0 ? untrimmed : area.size;
    return {size, Rect::around(size.centre() + Vec2{offset.x, -offset.y}, area.size), area.origin, rotated};
}

SpriteFrame::Packing readPacking(const PropertyList& frame)
{
    const auto packed = [&](const char* areaKey, const char* offsetKey, const char* sizeKey, const char* rotatedKey) {
        const auto area = frame[areaKey].getNumbers(4);
        const auto offset = frame[offsetKey].getNumbers(2);
        const auto size = frame[sizeKey].getNumbers(2);
        return pack({{area[0], area[1]}, {area[2], area[3]}}, {offset[0], offset[1]}, {size[0], size[1]},
                    frame[rotatedKey].getBool());
    };
    if (frame.has("frame"))
        return packed("frame", "offset", "sourceSize", "rotated");
    if (frame.has("textureRect"))
        return packed("textureRect", "spriteOffset", "spriteSourceSize", "textureRotated");

    const auto number = [&](const char* key) { return frame[key].getNumber(); };
    return pack({{number("x"), number("y")}, {number("width"), number("height")}},
                {number("offsetX"), number("offsetY")},
                {std::abs(number("originalWidth")), std::abs(number("originalHeight"))}, false);
}

std::string picturePathOf(std::filesystem::path sheetPath, const PropertyList& sheet)
{
    const std::string& named = sheet["metadata"]["textureFileName"].getText();
    return named.empty() ? sheetPath.replace_extension(".png") : sheetPath.replace_filename(named);
}

Sheet readSheet(std::string_view path)
{
    const auto list = PropertyList::load(path);
    if (!list || !list->has("frames"))
        return {};
    const SpriteFrame* picture = textures::load(picturePathOf(path, *list));

    Sheet sheet{.names = std::vector<std::string>()};
    for (const auto& [name, frame] : (*list)["frames"].getMembers()) {
        sheet.names->push_back(name);
        if (picture)
            sheet.frames.push_back(makeRef<SpriteFrame>(name, *picture, readPacking(frame)));
    }
    return sheet;
}

/// Of two sheets with the same name in them, the one added first keeps it.
void publish(const Sheet& sheet)
{
    for (const Ref<SpriteFrame>& frame : sheet.frames)
        cache().byName.try_emplace(frame->getName(), frame);
}

} // namespace

void addSheet(std::string_view path)
{
    if (!cache().bySheet.contains(path))
        publish(cache().bySheet[std::string(path)] = readSheet(path));
}

void removeSheet(std::string_view path)
{
    const auto removed = cache().bySheet.extract(std::string(path));
    if (!removed)
        return;
    for (const Ref<SpriteFrame>& frame : removed.mapped().frames)
        if (find(frame->getName()) == frame.get())
            cache().byName.erase(frame->getName());
    // Another sheet may hold some of the names too.
    for (const auto& [otherPath, sheet] : cache().bySheet)
        publish(sheet);
}

void clear()
{
    cache() = {};
}

std::optional<std::vector<std::string>> namesIn(std::string_view path)
{
    const auto added = cache().bySheet.find(path);
    return added != cache().bySheet.end() ? added->second.names : readSheet(path).names;
}

SpriteFrame* find(std::string_view name)
{
    const auto found = cache().byName.find(name);
    if (found != cache().byName.end())
        return found->second.get();
    if (!name.empty())
        log("missing frame: %s", std::string(name).c_str());
    return nullptr;
}

} // namespace engine::frames
