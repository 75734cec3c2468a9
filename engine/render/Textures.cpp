#include "engine/render/Textures.h"

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <malloc.h>
#include <map>
#include <ranges>

namespace engine {
namespace {

int liveFileTextures = 0;

void deleteTexture(unsigned name)
{
    glDeleteTextures(1, &name);
}

/// Gives the heap's free pages back to the system, where the C library can.
void giveBackFreePages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#elif defined(M_PURGE)
    // The phone's library: its allocator lets go of what it holds unused.
    mallopt(M_PURGE, 0);
#endif
}

/// Makes rows of the bound texture see-through.
void clearRows(int width, int first, int end)
{
    constexpr int kPixelsAtOnce = 1 << 14;
    const int rowsAtOnce = std::max(kPixelsAtOnce / width, 1);
    const std::vector<Color> clear(static_cast<std::size_t>(width * rowsAtOnce), Color{0, 0, 0, 0});
    for (int row = first; row < end; row += rowsAtOnce)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, std::min(rowsAtOnce, end - row), GL_RGBA, GL_UNSIGNED_BYTE,
                        clear.data());
}

/// A page of that side with no rows yet, with room for all of them, so that pasting does not grow it through smaller
/// copies that leave holes in the heap.
Image emptyPage(int side)
{
    Image page{.width = side};
    page.pixels.reserve(static_cast<std::size_t>(side * side));
    return page;
}

} // namespace

/// The textures of files, and the pages that their owners draw, whose pixels are held, in memory or on the GPU. Most
/// screens never evict their pictures, so beyond a budget the longest unused give their pixels up, and read their
/// files or draw their pictures again if they are drawn again.
/// Each texture keeps its own record, as a texture is drawn many times a frame.
class Residents {
public:
    /// A match loads far more sheets than it shows, so loading alone protects nothing.
    void noteLoaded(Texture& texture)
    {
        const std::int64_t now = clock::steadyMilliseconds();
        admit(texture, now - kInUseMilliseconds, now);
    }

    void noteDrawn(Texture& texture)
    {
        const std::int64_t now = clock::steadyMilliseconds();
        if (texture.residence == Texture::kNotResident)
            admit(texture, now, now);
        else
            texture.usedAt = now;
    }

    void forget(Texture& texture)
    {
        if (texture.residence == Texture::kNotResident)
            return;
        Texture* last = held.back();
        held[texture.residence] = last;
        last->residence = texture.residence;
        held.pop_back();
        texture.residence = Texture::kNotResident;

        bytes -= bytesOf(texture);
        if (texture.redraw)
            drawnBytes -= bytesOf(texture);
        noteFreed(bytesOf(texture));
    }

    /// Pictures of all sizes leave holes in the heap, which add up unless their pages go back to the system. This
    /// counts the pixels a texture lets go of once they are on the GPU, and the textures given up, whose GPU copies a
    /// software driver holds in this process; it gives the heap's free pages back after every few megabytes.
    void noteFreed(std::size_t freed)
    {
        freedSinceTrim += freed;
        if (freedSinceTrim > kTrimBytes) {
            freedSinceTrim = 0;
            giveBackFreePages();
        }
    }

private:
    /// The pictures that a screen shows, and the page of glyphs that its texts draw from: with less, a match gives up
    /// the sheets of its moves between their turns, and reads them again inside a frame when they come back.
    static constexpr std::size_t kPicturesBytes = 40 << 20;
    static constexpr std::size_t kGlyphPageBytes = 4 << 20;
    static constexpr std::size_t kBudgetBytes = kPicturesBytes + kGlyphPageBytes;
    /// Pages that their owners draw, such as the glyphs', give way beyond this share of the budget, however much of
    /// it is left: names, mail and rankings bring characters without end, and a screen shows few pages of them.
    static constexpr std::size_t kDrawnPagesBytes = 16 << 20;
    static constexpr std::size_t kTrimBytes = 4 << 20;
    /// What was drawn this lately stays whatever the budget, so that a crowded screen is not decoded every frame.
    static constexpr std::int64_t kInUseMilliseconds = 2000;

    static std::size_t bytesOf(const Texture& texture)
    {
        return static_cast<std::size_t>(texture.getSize().width * texture.getSize().height) * sizeof(Color);
    }

    void admit(Texture& texture, std::int64_t usedAt, std::int64_t now)
    {
        texture.usedAt = usedAt;
        texture.residence = held.size();
        held.push_back(&texture);
        bytes += bytesOf(texture);
        if (texture.redraw)
            drawnBytes += bytesOf(texture);
        const auto isDrawn = [](const Texture* held) { return held->redraw != nullptr; };
        while (drawnBytes > kDrawnPagesBytes && giveUpOldest(held | std::views::filter(isDrawn), now)) {
        }
        while (bytes > kBudgetBytes && giveUpOldest(held, now)) {
        }
    }

    /// False when even the oldest was drawn lately.
    bool giveUpOldest(auto&& among, std::int64_t now)
    {
        Texture& oldest = **std::ranges::min_element(among, {}, &Texture::usedAt);
        if (now - oldest.usedAt < kInUseMilliseconds)
            return false;
        oldest.giveUp();
        forget(oldest);
        return true;
    }

    std::vector<Texture*> held;
    std::size_t bytes = 0;
    std::size_t drawnBytes = 0;
    std::size_t freedSinceTrim = 0;
};

namespace {

Residents& residents()
{
    static auto& instance = *new Residents;
    return instance;
}

/// Which file a path found, and which version of it.
using Version = std::tuple<std::string, std::filesystem::file_time_type, std::uintmax_t>;

Version versionOf(const std::filesystem::path& file)
{
    std::error_code ignored;
    return {file.string(), last_write_time(file, ignored), file_size(file, ignored)};
}

/// Filtering reads up to a pixel beyond a picture's edge, where a texture of its own would repeat the edge. A picture
/// that shares a page has a rim that does the same.
constexpr int kRim = 1;

/// Copies the picture with a rim that repeats its edge pixels.
Image rimmed(const Image& picture)
{
    Image framed{.width = picture.width + 2 * kRim, .height = picture.height + 2 * kRim};
    framed.pixels.resize(static_cast<std::size_t>(framed.width * framed.height));
    for (int y = 0; y < framed.height; ++y)
        for (int x = 0; x < framed.width; ++x)
            framed.at(x, y) =
                picture.at(std::clamp(x - kRim, 0, picture.width - 1), std::clamp(y - kRim, 0, picture.height - 1));
    return framed;
}

/// Adds see-through rows at the bottom.
void reachDown(Image& image, int rows)
{
    if (rows > image.height) {
        image.height = rows;
        image.pixels.resize(static_cast<std::size_t>(image.width * image.height), {0, 0, 0, 0});
    }
}

/// Reaches down as far as the patch does.
void copyInto(Image& into, const Image& patch, int left, int top)
{
    reachDown(into, top + patch.height);
    for (int y = 0; y < patch.height; ++y)
        std::copy_n(patch.pixels.begin() + y * patch.width, patch.width, &into.at(left, top + y));
}

} // namespace

/// Small pictures share large textures, so that a screen full of icons takes few draw calls. A file keeps its place
/// while its page lives, which is while any of its pictures is shown or cached, so that loading it again after an
/// eviction costs neither space nor decoding. Places are never given to another file; a page that fills up gives way to
/// a new one.
class SharedPages {
public:
    static constexpr int kSide = 1024;
    /// Either side. Larger pictures are few on a screen, and would fill the pages quickly.
    static constexpr int kLargestShared = 128;

    /// Where the file was placed, when it has not changed since.
    Ref<SpriteFrame> find(std::string_view path, const Version& version) const
    {
        const auto slot = slots.find(path);
        if (slot == slots.end() || slot->second.version != version)
            return nullptr;
        return frameOf(path, slot->second);
    }

    /// Null when the picture is too large to share.
    Ref<SpriteFrame> place(std::string_view path, const Version& version, const Image& picture)
    {
        if (picture.width > kLargestShared || picture.height > kLargestShared || picture.pixels.empty())
            return nullptr;
        const int width = picture.width + 2 * kRim;
        const int height = picture.height + 2 * kRim;
        std::optional<RowPacking::Place> at;
        Texture* page = nullptr;
        for (Page& kept : pages)
            if ((at = kept.packing.place(width, height))) {
                page = kept.texture;
                break;
            }
        // A new page lives as long as the frames made on it. It keeps its pixels, as it has no file, until it is
        // first drawn.
        Ref<Texture> fresh;
        if (!at) {
            page = fresh = Ref<Texture>::adopt(new Texture(kSide));
            pages.push_back({.texture = fresh});
            at = pages.back().packing.place(width, height);
        }
        Slot slot{.page = page,
                  .left = at->left + kRim,
                  .top = at->top + kRim,
                  .width = picture.width,
                  .height = picture.height,
                  .version = version};
        page->place(std::string(path), picture, slot.left, slot.top);
        return frameOf(path, slots.insert_or_assign(std::string(path), std::move(slot)).first->second);
    }

    void forget(const Texture& page)
    {
        std::erase_if(slots, [&](const auto& slot) { return slot.second.page == &page; });
        std::erase_if(pages, [&](const Page& kept) { return kept.texture == &page; });
    }

private:
    /// The page does not belong to it: it goes when its last picture goes.
    struct Page {
        Texture* texture = nullptr;
        RowPacking packing{kSide};
    };

    /// The picture's place, without its rim.
    struct Slot {
        Texture* page = nullptr;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        Version version;
    };

    static Ref<SpriteFrame> frameOf(std::string_view path, const Slot& slot)
    {
        return makeRef<SpriteFrame>(std::string(path), slot.page,
                                    SpriteFrame::Packing::whole({slot.width, slot.height}, Vec2(slot.left, slot.top)));
    }

    std::vector<Page> pages;
    std::map<std::string, Slot, std::less<>> slots;
};

namespace {

SharedPages& sharedPages()
{
    static auto& instance = *new SharedPages;
    return instance;
}

/// By path. A corrupt file is kept as null, so that it is reported once.
Map<SpriteFrame>& cache()
{
    static auto& pictures = *new Map<SpriteFrame>;
    return pictures;
}

std::map<std::string, Size, std::less<>>& rooms()
{
    static auto& sizes = *new std::map<std::string, Size, std::less<>>;
    return sizes;
}

/// Screens evict their pictures and load them again all the time; this decodes each version of a file only once.
std::optional<Size> measureOnce(std::string_view path, const std::filesystem::path& file)
{
    static std::map<Version, std::optional<Size>> sizes;
    const auto [entry, isNew] = sizes.try_emplace(versionOf(file));
    if (isNew)
        entry->second = Image::measure(files::read(path));
    return entry->second;
}

/// The whole file. Holds on to the pixels only when there is a renderer that will soon want them, and then shares a
/// page when the picture is small.
Ref<SpriteFrame> loadFrame(std::string_view path, const std::filesystem::path& file)
{
    const auto whole = [&](Image decoded, Size size) {
        const Ref<Texture> texture = makeRef<Texture>(std::string(path), size, std::move(decoded));
        return makeRef<SpriteFrame>(std::string(path), texture, SpriteFrame::Packing::whole(size));
    };
    if (!GpuName::hasContext()) {
        if (const auto size = measureOnce(path, file))
            return whole({}, *size);
    } else {
        const Version version = versionOf(file);
        if (Ref<SpriteFrame> placed = sharedPages().find(path, version))
            return placed;
        if (auto image = Image::decode(files::read(path))) {
            if (Ref<SpriteFrame> placed = sharedPages().place(path, version, *image))
                return placed;
            const Size size{image->width, image->height};
            return whole(std::move(*image), size);
        }
    }
    warn("%s is not a readable picture", std::string(path).c_str());
    return nullptr;
}

} // namespace

Texture::Texture(std::string path, Size size, Image decoded)
    : pieces{{std::move(path)}}, name(deleteTexture), size(size), image(std::move(decoded)), opaque(image.isOpaque())
{
    ++liveFileTextures;
    if (!image.pixels.empty())
        residents().noteLoaded(*this);
}

Texture::Texture(Image pixels) : name(deleteTexture), size(pixels.width, pixels.height), image(std::move(pixels)) {}

Texture::Texture(int side) : name(deleteTexture), size(side, side), image(emptyPage(side)), shared(true)
{
    ++liveFileTextures;
    residents().noteLoaded(*this);
}

Texture::Texture(int side, Redraw redraw)
    : name(deleteTexture), size(side, side), image(emptyPage(side)), redraw(std::move(redraw))
{
    // Made to be drawn on at once.
    residents().noteDrawn(*this);
}

Texture::~Texture()
{
    if (hasFiles())
        --liveFileTextures;
    if (shared)
        sharedPages().forget(*this);
    // The GL texture and the pixels go before the residents forget it, so that a trim this sets off finds their memory
    // free.
    giveUp();
    residents().forget(*this);
}

TexCorners Texture::cornersOf(const Rect& area) const
{
    const float left = area.origin.x / size.width;
    const float right = (area.origin.x + area.size.width) / size.width;
    const float upper = area.origin.y / size.height;
    const float lower = (area.origin.y + area.size.height) / size.height;
    return {{{left, lower}, {right, lower}, {right, upper}, {left, upper}}};
}

void Texture::paste(const Image& patch, int left, int top)
{
    // A texture that gave its pixels up and is not on the GPU makes them anew when it is next drawn. One on the GPU
    // takes the patch when it is next bound: it may be in use by draw calls that the GPU has not done yet.
    if (image.width != 0)
        copyInto(image, patch, left, top);
    if (name.get() != 0)
        pending.push_back({patch, left, top});
}

void Texture::giveUp()
{
    name.reset(0);
    image = {};
    pending = {};
}

void Texture::place(std::string path, const Image& picture, int left, int top)
{
    pieces.push_back({std::move(path), left, top, picture.width, picture.height});
    // A new page holds its pixels until it is first drawn. One that has given them up reads its files when it is next
    // drawn.
    paste(rimmed(picture), left - kRim, top - kRim);
}

Image Texture::compose() const
{
    const auto read = [](const Piece& piece) { return Image::decode(files::read(piece.path)); };
    if (!shared)
        return read(pieces.front()).value_or(Image::filled(1, 1, {0, 0, 0, 0}));
    // A file that has gone, or changed its size, leaves its place blank; it is placed anew when it is loaded again.
    Image page{.width = truncateToInt(size.width)};
    int lowest = 0;
    for (const Piece& piece : pieces)
        lowest = std::max(lowest, piece.top + piece.height + kRim);
    reachDown(page, lowest);
    for (const Piece& piece : pieces) {
        if (const auto picture = read(piece);
            picture && picture->width == piece.width && picture->height == piece.height)
            copyInto(page, rimmed(*picture), piece.left - kRim, piece.top - kRim);
    }
    return page;
}

void Texture::bind()
{
    if (canRebuild())
        residents().noteDrawn(*this);
    if (name.get() != 0) {
        glBindTexture(GL_TEXTURE_2D, name.get());
        for (const Patch& patch : pending)
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.left, patch.top, patch.picture.width, patch.picture.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, patch.picture.pixels.data());
        pending.clear();
        return;
    }

    if (redraw) {
        if (image.width == 0) {
            image = emptyPage(truncateToInt(size.width));
            redraw(*this);
        }
    } else if (image.pixels.empty()) {
        image = compose();
        // A page may yet take pictures that let things through.
        opaque = !shared && image.isOpaque();
    }
    upload();
}

void Texture::upload()
{
    // What it holds has all that was pasted.
    pending.clear();
    GLuint made = 0;
    glGenTextures(1, &made);
    name.reset(made);
    glBindTexture(GL_TEXTURE_2D, made);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (shared || redraw) {
        // Only the rows down to the last picture are sent; below them, nothing is drawn from.
        const int height = truncateToInt(size.height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
        // Pictures drawn on the page later are pasted one by one, and filtering reads a pixel beyond their edges.
        if (redraw)
            clearRows(image.width, image.height, height);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
    if (canRebuild()) {
        const std::size_t freed = image.pixels.capacity() * sizeof(Color);
        image = {};
        residents().noteFreed(freed);
    }
}

std::optional<RowPacking::Place> RowPacking::place(int width, int height)
{
    const bool nextRow = left + width > side;
    const Place at{nextRow ? 0 : left, nextRow ? bottom : top};
    if (at.left + width > side || at.top + height > side)
        return std::nullopt;
    left = at.left + width;
    top = at.top;
    bottom = std::max(bottom, at.top + height);
    return at;
}

SpriteFrame::SpriteFrame(std::string name, Texture* texture, const Packing& packing)
    : name(std::move(name)), texture(texture), packing(packing)
{
}

namespace {

/// A sheet may say that a frame reaches beyond its picture, where a shared page holds other pictures. What lies
/// beyond is left out, as a trimmed frame leaves out what it lacks.
SpriteFrame::Packing withinPicture(SpriteFrame::Packing packing, Size picture)
{
    const Size held = packing.rotated ? Size{packing.kept.size.height, packing.kept.size.width} : packing.kept.size;
    const Rect inside = Rect{packing.at, held}.intersection({{}, picture});
    const Vec2 cut = inside.origin - packing.at;
    packing.at = inside.origin;
    if (packing.rotated)
        packing.kept = {packing.kept.origin + Vec2{cut.y, held.width - cut.x - inside.size.width},
                        {inside.size.height, inside.size.width}};
    else
        packing.kept = {packing.kept.origin + cut, inside.size};
    return packing;
}

} // namespace

SpriteFrame::SpriteFrame(std::string name, const SpriteFrame& picture, Packing packing)
    : SpriteFrame(std::move(name), picture.texture, withinPicture(packing, picture.packing.kept.size))
{
    this->packing.at += picture.packing.at;
}

TexCorners SpriteFrame::cornersOf(const Rect& part) const
{
    const Vec2 inset = part.origin - packing.kept.origin;
    if (!packing.rotated)
        return texture->cornersOf({packing.at + inset, part.size});

    // Turned clockwise, the picture's bottom edge lies along the left of its area.
    const Vec2 turned{packing.kept.size.height - inset.y - part.size.height, inset.x};
    const TexCorners area = texture->cornersOf({packing.at + turned, {part.size.height, part.size.width}});
    return {area[3], area[0], area[1], area[2]};
}

SpriteFrame* textures::load(std::string_view path)
{
    if (const auto cached = cache().find(path); cached != cache().end())
        return cached->second;
    const auto file = files::find(path);
    if (!file)
        return nullptr;

    Ref<SpriteFrame>& frame = cache()[std::string(path)];
    frame = loadFrame(path, *file);
    return frame;
}

void textures::setRooms(std::map<std::string, Size, std::less<>> sizes)
{
    rooms() = std::move(sizes);
}

std::optional<Size> textures::roomOf(std::string_view path)
{
    if (const SpriteFrame* picture = load(path))
        return picture->getSize();
    const auto room = rooms().find(path);
    return room == rooms().end() ? std::nullopt : std::optional(room->second);
}

void textures::evict(std::string_view path)
{
    if (const auto cached = cache().find(path); cached != cache().end())
        cache().erase(cached);
}

void textures::clear()
{
    cache().clear();
}

int textures::liveCount()
{
    return liveFileTextures;
}

} // namespace engine
