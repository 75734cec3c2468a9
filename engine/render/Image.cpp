#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr int kLongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The JPEG decoder would fill in the missing rows and report success.
bool isTruncatedJpeg(std::string_view bytes)
{
    constexpr std::string_view kStart = "\xFF\xD8", kScan = "\xFF\xDA", kEnd = "\xFF\xD9";
    return bytes.starts_with(kStart) && bytes.find(kEnd, bytes.rfind(kScan)) == std::string_view::npos;
}

Surface loadSurface(std::string_view bytes)
{
    Surface surface(nullptr, SDL_FreeSurface);
    if (!bytes.empty() && !isTruncatedJpeg(bytes))
        surface.reset(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && std::max(surface->w, surface->h) > kLongestSide)
        surface.reset();
    return surface;
}

/// Shares the image's pixels.
Surface surfaceOver(const Image& image)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

std::optional<Image> decodeNow(std::string_view bytes)
{
    const Surface loaded = loadSurface(bytes);
    if (!loaded)
        return std::nullopt;

    // Converted straight into the image: a third copy of a backdrop would cost as much as decoding it.
    Image image = Image::filled(loaded->w, loaded->h, {0, 0, 0, 0});
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0)
        return std::nullopt;
    if (loaded->format->Amask != 0 || loaded->format->palette)
        for (Color& pixel : image.pixels)
            if (pixel.a != 255)
                pixel = premultiplied(pixel);
    return image;
}

/// One decode on a thread of its own. SDL's thread, because SDL keeps the text of a failure for each thread and
/// frees it only for its own threads.
class DecodeAhead {
public:
    explicit DecodeAhead(std::string bytes) : bytes(std::move(bytes)), thread(SDL_CreateThread(run, "decode", this))
    {
        if (!thread)
            image = decodeNow(this->bytes);
    }
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;
    ~DecodeAhead() { wait(); }

    bool isOf(std::string_view other) const { return bytes == other; }

    std::optional<Image> take()
    {
        wait();
        return std::move(image);
    }

private:
    static int run(void* decode)
    {
        auto& self = *static_cast<DecodeAhead*>(decode);
        self.image = decodeNow(self.bytes);
        return 0;
    }

    void wait()
    {
        if (thread)
            SDL_WaitThread(std::exchange(thread, nullptr), nullptr);
    }

    const std::string bytes;
    std::optional<Image> image;
    SDL_Thread* thread;
};

/// The decodes started ahead, each until the same bytes are decoded or measured.
class Ahead {
public:
    void start(std::string bytes)
    {
        auto decode = std::make_unique<DecodeAhead>(std::move(bytes));
        const std::scoped_lock lock(mutex);
        started.push_back(std::move(decode));
    }

    /// Nothing when no decode of these bytes was started.
    std::optional<std::optional<Image>> take(std::string_view bytes)
    {
        std::unique_ptr<DecodeAhead> decode;
        {
            const std::scoped_lock lock(mutex);
            const auto found = std::ranges::find_if(started, [&](const auto& each) { return each->isOf(bytes); });
            if (found == started.end())
                return std::nullopt;
            decode = std::move(*found);
            started.erase(found);
        }
        return decode->take();
    }

    void drop()
    {
        std::vector<std::unique_ptr<DecodeAhead>> dropped;
        const std::scoped_lock lock(mutex);
        dropped.swap(started);
    }

private:
    std::mutex mutex;
    std::vector<std::unique_ptr<DecodeAhead>> started;
};

Ahead& ahead()
{
    static auto& instance = *new Ahead;
    return instance;
}

} // namespace

Color premultiplied(Color color)
{
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (auto decoded = ahead().take(bytes))
        return std::move(*decoded);
    return decodeNow(bytes);
}

std::optional<Size> Image::measure(std::string_view bytes)
{
    if (const auto decoded = ahead().take(bytes))
        return *decoded ? std::optional<Size>({decoded->value().width, decoded->value().height}) : std::nullopt;
    if (const Surface surface = loadSurface(bytes))
        return Size{surface->w, surface->h};
    return std::nullopt;
}

void Image::decodeAhead(std::string bytes)
{
    if (!bytes.empty())
        ahead().start(std::move(bytes));
}

void Image::dropDecodedAhead()
{
    ahead().drop();
}

Image Image::filled(int width, int height, Color color)
{
    return {width, height, std::vector<Color>(static_cast<std::size_t>(width * height), color)};
}

bool Image::isOpaque() const
{
    return !pixels.empty() && std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
}

bool Image::savePng(const std::filesystem::path& file) const
{
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
