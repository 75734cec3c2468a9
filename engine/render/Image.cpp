#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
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

/// Shares the image's pixels.
Surface surfaceOver(const Image& image)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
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

    // Converted straight into the image: a third copy of a backdrop would cost as much as decoding it.
    Image image = filled(loaded->w, loaded->h, {0, 0, 0, 0});
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0)
        return std::nullopt;
    if (loaded->format->Amask != 0 || loaded->format->palette)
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
