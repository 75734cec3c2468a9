#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>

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

} // namespace

Color premultiplied(Color color)
{
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    const Surface loaded = loadSurface(bytes);
    if (!loaded)
        return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Color*>(rgba->pixels);
    Image image{rgba->w, rgba->h, {first, first + rgba->w * rgba->h}};
    for (Color& pixel : image.pixels)
        if (pixel.a != 255)
            pixel = premultiplied(pixel);
    return image;
}

std::optional<Size> Image::measure(std::string_view bytes)
{
    if (const Surface surface = loadSurface(bytes))
        return Size{surface->w, surface->h};
    return std::nullopt;
}

Image Image::filled(int width, int height, Color color)
{
    return {width, height, std::vector<Color>(static_cast<std::size_t>(width * height), color)};
}

bool Image::savePng(const std::filesystem::path& file) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
