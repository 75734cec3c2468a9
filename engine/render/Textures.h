// Pictures and sprite sheets, and the caches that load them by path.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Gpu.h"
#include "engine/render/Image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The texture coordinates of a quad's lower-left, lower-right, upper-right and upper-left corners.
using TexCorners = std::array<Vec2, 4>;

/// Finds places for pictures on a square page: in rows, left to right, each row as deep as its deepest picture.
class RowPacking {
public:
    /// In pixels, y down from the top.
    struct Place {
        int left = 0;
        int top = 0;
    };

    explicit RowPacking(int side) : side(side) {}

    /// Nothing when the page has no room left for it; then nothing changes.
    std::optional<Place> place(int width, int height);

private:
    int side;
    int left = 0;
    int top = 0;
    int bottom = 0;
};

/// A picture file, or a page of small ones side by side. Its pixels reach the GPU when it is first drawn.
class Texture : public Object {
public:
    /// Pastes all that a drawn page holds once more.
    using Redraw = std::function<void(Texture& page)>;

    /// `decoded` spares the first draw from reading the file again; it may be empty.
    Texture(std::string path, Size size, Image decoded);
    /// A texture with no file behind it, which therefore keeps its pixels.
    explicit Texture(Image pixels);
    /// A see-through page of that side, on which its owner pastes pictures that it draws itself. Like the pictures of
    /// files, it is under the budget and holds its pixels only until they are on the GPU; when it is drawn after
    /// giving them up, `redraw` pastes them again.
    Texture(int side, Redraw redraw);
    ~Texture() override;

    Size getSize() const { return size; }
    /// Whether it is known to have no see-through pixel.
    bool isOpaque() const { return opaque; }
    /// `area` is in pixels, y down from the top.
    TexCorners cornersOf(const Rect& area) const;

    /// Overwrites part of a texture that has no file, in pixels, y down from the top.
    void paste(const Image& patch, int left, int top);
    /// Makes it the current texture.
    void bind();

private:
    friend class Residents;
    friend class SharedPages;

    /// Where a file's picture lies, in pixels, y down from the top; the size is what the file had then.
    struct Piece {
        std::string path;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    /// A page for small pictures, empty.
    explicit Texture(int side);
    /// Copies the picture in, with a rim around it.
    void place(std::string path, const Image& picture, int left, int top);
    /// Reads the files again.
    Image compose() const;
    bool hasFiles() const { return shared || !pieces.empty(); }
    /// Whether it can give its pixels up, and make them again.
    bool canRebuild() const { return hasFiles() || redraw; }
    /// Sends what it holds to a new GL texture.
    void upload();
    /// Lets go of its pixels, in memory and on the GPU.
    void giveUp();

    // What binding reads comes first, so that it takes few cache lines.
    /// Empty when no file is behind it.
    std::vector<Piece> pieces;
    /// While a file's pixels are held: its place among those that hold theirs, and when it was last drawn.
    static constexpr std::size_t kNotResident = std::numeric_limits<std::size_t>::max();
    std::size_t residence = kNotResident;
    std::int64_t usedAt = 0;
    GpuName name;
    Size size;
    Image image;
    bool opaque = false;
    /// A page of small pictures.
    bool shared = false;
    Redraw redraw;
    /// What was pasted since it reached the GPU, which reaches the GPU when it is next bound.
    struct Patch {
        Image picture;
        int left = 0;
        int top = 0;
    };
    std::vector<Patch> pending;
};

/// A named part of a texture, or all of it.
class SpriteFrame : public Object {
public:
    /// Where a frame's pixels are. All in pixels, y down from the top.
    struct Packing {
        Size size;            ///< untrimmed
        Rect kept;            ///< the part of the untrimmed picture that the texture holds
        Vec2 at;              ///< where it holds it
        bool rotated = false; ///< a quarter turn clockwise

        /// All of a picture of that size, held untrimmed and upright at `at`.
        static Packing whole(Size size, Vec2 at = {}) { return {size, {{}, size}, at}; }
    };

    SpriteFrame(std::string name, Texture* texture, const Packing& packing);
    /// A frame of a sheet whose picture is `picture`, a whole file; `packing` places it within that picture.
    SpriteFrame(std::string name, const SpriteFrame& picture, Packing packing);

    /// Untrimmed.
    Size getSize() const { return packing.size; }
    /// The frame's name in its sheet, or the file's path.
    const std::string& getName() const { return name; }
    Texture* getTexture() const { return texture; }
    const Rect& getKeptPart() const { return packing.kept; }
    /// `part` lies within the kept part.
    TexCorners cornersOf(const Rect& part) const;

private:
    std::string name;
    Ref<Texture> texture;
    Packing packing;
};

namespace textures {

/// The whole file as a frame; null when it is missing or corrupt.
SpriteFrame* load(std::string_view path);
/// The sizes that pictures have, by path, for laying out without them: whatever is built on a missing picture that is
/// listed keeps that room. It replaces the list given before.
void setRooms(std::map<std::string, Size, std::less<>> sizes);
/// The picture's own size or, when it is missing, its listed room; nothing when it is neither there nor listed.
std::optional<Size> roomOf(std::string_view path);
/// Drops the file from the cache. Whatever shows it goes on showing it.
void evict(std::string_view path);
void clear();
/// Textures of files that are alive, cached or not.
int liveCount();

} // namespace textures

namespace frames {

/// Makes a property-list sheet's frames known by name. Adding it again is cheap.
void addSheet(std::string_view path);
void removeSheet(std::string_view path);
void clear();
/// The sheet's frame names in byte order; nothing when it is missing or has no "frames".
std::optional<std::vector<std::string>> namesIn(std::string_view path);
/// Null when no added sheet has the name.
SpriteFrame* find(std::string_view name);

} // namespace frames

} // namespace engine
