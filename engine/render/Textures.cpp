#include "engine/render/Textures.h"

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <malloc.h>
#include <map>

namespace engine {
namespace {

int liveFileTextures = 0;

void deleteTexture(unsigned name)
{
    glDeleteTextures(1, &name);
}

} // namespace

/// The textures of files whose pixels are held, in memory or on the GPU. Most screens never evict their pictures, so
/// beyond a budget the longest unused give their pixels up, and read their files again if they are drawn again.
/// Each texture keeps its own record, as a texture is drawn many times a frame.
class Residents {
public:
    /// A match loads far more sheets than it shows, so loading alone protects nothing.
    void noteLoaded(Texture& texture)
    {
        const std::int64_t now = clock::milliseconds();
        admit(texture, now - kInUseMilliseconds, now);
    }

    void noteDrawn(Texture& texture)
    {
        const std::int64_t now = clock::milliseconds();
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
        // Pictures of all sizes leave holes in the heap, which add up unless their pages go back to the system.
        freedSinceTrim += bytesOf(texture);
        if (freedSinceTrim > kTrimBytes) {
            freedSinceTrim = 0;
            malloc_trim(0);
        }
    }

private:
    static constexpr std::size_t kBudgetBytes = 40 << 20;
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
        while (bytes > kBudgetBytes) {
            Texture& oldest = **std::ranges::min_element(held, {}, &Texture::usedAt);
            if (now - oldest.usedAt < kInUseMilliseconds)
                break;
            oldest.name.reset(0);
            oldest.image = {};
            forget(oldest);
        }
    }

    std::vector<Texture*> held;
    std::size_t bytes = 0;
    std::size_t freedSinceTrim = 0;
};

namespace {

Residents& residents()
{
    static auto& instance = *new Residents;
    return instance;
}

/// By path. A corrupt file is kept as null, so that it is reported once.
Map<SpriteFrame>& cache()
{
    static auto& pictures = *new Map<SpriteFrame>;
    return pictures;
}

/// Screens evict their pictures and load them again all the time; this decodes each version of a file only once.
std::optional<Size> measureOnce(std::string_view path, const std::filesystem::path& file)
{
    using Version = std::tuple<std::string, std::filesystem::file_time_type, std::uintmax_t>;
    static std::map<Version, std::optional<Size>> sizes;

    std::error_code ignored;
    const auto [entry, isNew] =
        sizes.try_emplace({file.string(), last_write_time(file, ignored), file_size(file, ignored)});
    if (isNew)
        entry->second = Image::measure(files::read(path));
    return entry->second;
}

/// Holds on to the pixels only when there is a renderer that will soon want them.
Ref<Texture> loadTexture(std::string_view path, const std::filesystem::path& file)
{
    if (GpuName::hasContext()) {
        if (auto image = Image::decode(files::read(path)))
            return makeRef<Texture>(std::string(path), Size{image->width, image->height}, std::move(*image));
    } else if (const auto size = measureOnce(path, file)) {
        return makeRef<Texture>(std::string(path), *size, Image{});
    }
    warn("%s is not a readable picture", std::string(path).c_str());
    return nullptr;
}

} // namespace

Texture::Texture(std::string path, Size size, Image decoded)
    : path(std::move(path)), name(deleteTexture), size(size), image(std::move(decoded)), opaque(image.isOpaque())
{
    ++liveFileTextures;
    if (!image.pixels.empty())
        residents().noteLoaded(*this);
}

Texture::Texture(Image pixels) : name(deleteTexture), size(pixels.width, pixels.height), image(std::move(pixels)) {}

Texture::~Texture()
{
    if (!path.empty())
        --liveFileTextures;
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
    for (int y = 0; y < patch.height; ++y)
        std::copy_n(patch.pixels.begin() + y * patch.width, patch.width, &image.at(left, top + y));
    firstStaleRow = firstStaleRow == endStaleRow ? top : std::min(firstStaleRow, top);
    endStaleRow = std::max(endStaleRow, top + patch.height);
}

void Texture::bind()
{
    if (!path.empty())
        residents().noteDrawn(*this);
    if (name.get() != 0) {
        glBindTexture(GL_TEXTURE_2D, name.get());
        if (firstStaleRow < endStaleRow)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, image.width, endStaleRow - firstStaleRow, GL_RGBA,
                            GL_UNSIGNED_BYTE, &image.at(0, firstStaleRow));
        firstStaleRow = endStaleRow = 0;
        return;
    }

    if (image.pixels.empty()) {
        image = Image::decode(files::read(path)).value_or(Image::filled(1, 1, {0, 0, 0, 0}));
        opaque = image.isOpaque();
    }
    GLuint made = 0;
    glGenTextures(1, &made);
    name.reset(made);
    glBindTexture(GL_TEXTURE_2D, made);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    firstStaleRow = endStaleRow = 0;
    if (!path.empty())
        image = {};
}

SpriteFrame::SpriteFrame(std::string name, Texture* texture, const Packing& packing)
    : name(std::move(name)), texture(texture), packing(packing)
{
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
    if (const Ref<Texture> texture = loadTexture(path, *file)) {
        const Size size = texture->getSize();
        frame = makeRef<SpriteFrame>(std::string(path), texture, SpriteFrame::Packing{size, {{}, size}});
    }
    return frame;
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
