#include "engine/render/Image.h"

#include <SDL.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

namespace engine {
namespace {

constexpr int kLongestSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";

/// The JPEG decoder would fill in the missing rows and report success.
bool isTruncatedJpeg(std::string_view bytes)
{
    constexpr std::string_view kScan = "\xFF\xDA", kEnd = "\xFF\xD9";
    return bytes.find(kEnd, bytes.rfind(kScan)) == std::string_view::npos;
}

bool isTooLarge(std::uint32_t width, std::uint32_t height)
{
    return width == 0 || height == 0 || std::max(width, height) > kLongestSide;
}

// The decoders report a failure by a long jump. Every C++ object that they write to is made before the jump's
// target is set, so that none is left half made, and nothing is said on the standard error.

void readPng(png_structp png, png_bytep into, std::size_t length)
{
    auto& left = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (length > left.size())
        png_error(png, "cut short");
    std::memcpy(into, left.data(), length);
    left.remove_prefix(length);
}

bool decodePng(std::string_view bytes, Image& image, std::vector<png_bytep>& rows)
{
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &bytes, readPng);
    png_read_info(png, info);
    const std::uint32_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (isTooLarge(width, height))
        png_error(png, "too large");
    // Whatever the file holds, eight bits of red, green, blue and alpha, in order.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(std::size_t{width} * height);
    rows.resize(height);
    for (std::uint32_t row = 0; row < height; ++row)
        rows[row] = reinterpret_cast<png_bytep>(&image.at(0, static_cast<int>(row)));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

bool decodeJpeg(std::string_view bytes, Image& image)
{
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr failed) {
        std::longjmp(reinterpret_cast<JpegErrors*>(failed->err)->jump, 1);
    };
    errors.manager.output_message = [](j_common_ptr) {};
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (isTooLarge(jpeg.image_width, jpeg.image_height))
        std::longjmp(errors.jump, 1);
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    image.width = static_cast<int>(jpeg.output_width);
    image.height = static_cast<int>(jpeg.output_height);
    image.pixels.resize(std::size_t{jpeg.output_width} * jpeg.output_height);
    while (jpeg.output_scanline < jpeg.output_height) {
        auto* row = reinterpret_cast<JSAMPROW>(&image.at(0, static_cast<int>(jpeg.output_scanline)));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return true;
}

/// Nothing when the bytes are not a whole PNG or JPEG picture of a usable size. Not premultiplied.
std::optional<Image> read(std::string_view bytes)
{
    Image image;
    std::vector<png_bytep> rows;
    const bool read = bytes.starts_with(kPngSignature) ? decodePng(bytes, image, rows)
                      : bytes.starts_with(kJpegStart)  ? !isTruncatedJpeg(bytes) && decodeJpeg(bytes, image)
                                                       : false;
    if (!read)
        return std::nullopt;
    return image;
}

std::optional<Image> decodeNow(std::string_view bytes)
{
    std::optional<Image> image = read(bytes);
    if (image)
        for (Color& pixel : image->pixels)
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

template <std::size_t N>
bool areOpaque(std::span<const Color, N> pixels)
{
    std::uint32_t common = ~0u;
    for (const Color& pixel : pixels) {
        std::uint32_t word = 0;
        std::memcpy(&word, &pixel, sizeof word);
        common &= word;
    }
    return std::bit_cast<Color>(common).a == 255;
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
    if (const auto image = read(bytes))
        return Size{image->width, image->height};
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
    // Runs of a fixed length, each looked at whole, so that the compiler takes many pixels at once: one by one, a
    // backdrop took a millisecond of the frame that first showed it.
    constexpr std::size_t kRun = 4096;
    const std::span<const Color> all(pixels);
    std::size_t first = 0;
    for (; first + kRun <= all.size(); first += kRun)
        if (!areOpaque(all.subspan(first).first<kRun>()))
            return false;
    return !all.empty() && areOpaque(all.subspan(first));
}

bool Image::savePng(const std::filesystem::path& file) const
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<std::uint32_t>(width);
    png.height = static_cast<std::uint32_t>(height);
    png.format = PNG_FORMAT_RGBA;
    return !pixels.empty() && png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

} // namespace engine
