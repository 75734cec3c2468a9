/*
 * Turns finished pixels and samples into the bytes of complete files, all in memory. The PNG and
 * WAV containers are put together here from length fields and blocks, with zlib packing the PNG's
 * rows, while libjpeg and LAME write their whole formats themselves. Both picture encoders start
 * from the canvas's premultiplied pixels: PNG turns them back into straight colour, JPEG takes
 * them as they are.
 */
#include "practice/art/Encoding.h"

#include <cstdio>
#include <mutex>

#include <jpeglib.h>
#include <lame/lame.h>
#include <zlib.h>

namespace art {
namespace {

// Shifts rather than copies memory, so the result does not depend on the machine's byte order.
// 22050 is 0x5622 and becomes 22 56 00 00 in four bytes.
std::string littleEndian(std::size_t value, int byteCount)
{
    std::string bytes;
    for (int i = 0; i < byteCount; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string bigEndian(std::size_t value)
{
    const std::string bytes = littleEndian(value, 4);
    return {bytes.rbegin(), bytes.rend()};
}

// The length counts only the data, but the checksum covers the type as well.
std::string pngChunk(const char* type, const std::string& data)
{
    const std::string body = type + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// Straight RGBA, each row as its difference from the one above.
std::vector<Bytef> pngRows(const Canvas& picture)
{
    constexpr Bytef kFilterUp = 2;
    const auto pixels = picture.pixels();
    const auto width = static_cast<std::size_t>(picture.size().width);
    // One extra byte for each row holds its filter. A 10 by 3 picture needs 30 * 4 + 3 = 123
    // bytes. `above` starts as zeros, which is what the filter assumes over the first row.
    std::vector<Bytef> rows(pixels.size() * 4 + pixels.size() / width), above(width * 4);
    Bytef* out = rows.data();
    for (std::size_t start = 0; start < pixels.size(); start += width) {
        *out++ = kFilterUp;
        // `put` writes the difference and then stores the new value in `above`, ready for the next
        // row. Differences wrap at 256: 10 below 250 is written as 16.
        Bytef* previous = above.data();
        const auto put = [&](std::uint32_t value) {
            *out++ = static_cast<Bytef>(value - *previous);
            *previous++ = static_cast<Bytef>(value);
        };
        for (const std::uint32_t pixel : pixels.subspan(start, width)) {
            const std::uint32_t alpha = pixel >> 24;
            for (int shift = 16; shift >= 0; shift -= 8) {
                const std::uint32_t channel = pixel >> shift & 255;
                // Undoes the premultiplication: 64 at alpha 128 becomes 127. Alpha 0 must skip the
                // division, and the minimum catches a channel larger than its alpha, which would
                // not fit a byte.
                put(alpha == 0 || alpha == 255 ? channel : std::min(255U, channel * 255 / alpha));
            }
            put(alpha);
        }
    }
    return rows;
}

} // namespace

// Cairo's own writer compresses hard, which would take most of the generator's time.
std::string encodePng(const Canvas& picture)
{
    const std::vector<Bytef> rows = pngRows(picture);
    // The bound is the worst case; `compress2` replaces it with the true length, to which the
    // string is then cut.
    uLongf length = compressBound(rows.size());
    std::string packed(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &length, rows.data(), rows.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress the picture");
    packed.resize(length);
    // The braces make a string of five bytes, zeros included; a plain literal would end at the
    // first zero.
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" +
           pngChunk("IHDR", bigEndian(picture.size().width) + bigEndian(picture.size().height) + eightBitRgba) +
           pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

std::string encodeJpeg(const Canvas& picture)
{
    const auto pixels = picture.pixels();
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // Given a null buffer, libjpeg allocates one and may replace it as it grows. Pointer and
    // length are final only after `jpeg_finish_compress`, and the caller has to free the memory.
    jpeg_mem_dest(&jpeg, &buffer, &length);
    jpeg.image_width = picture.size().width;
    jpeg.image_height = picture.size().height;
    jpeg.input_components = 4;
    // On a little-endian machine an ARGB word lies in memory as B, G, R, A. The fourth byte is
    // skipped, so transparent parts come out darkened towards black.
    jpeg.in_color_space = JCS_EXT_BGRX;
    // Reads the input colour space, so it must follow that setting, and it would overwrite a
    // quality set earlier.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 92, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto* row =
            reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(&pixels[jpeg.next_scanline * jpeg.image_width]));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), length);
    std::free(buffer);
    return bytes;
}

std::string encodeWav(std::span<const std::int16_t> samples)
{
    constexpr int kPcm = 1, kChannels = 1, kSampleBytes = 2;
    const std::string format = littleEndian(kPcm, 2) + littleEndian(kChannels, 2) + littleEndian(kSampleRate, 4) +
                               littleEndian(kSampleRate * kSampleBytes, 4) + littleEndian(kSampleBytes, 2) +
                               littleEndian(8 * kSampleBytes, 2);
    // The outer length counts everything behind it, so the body is built first. 100 samples give a
    // data length of 200 and an outer length of 236.
    std::string body =
        "WAVEfmt " + littleEndian(format.size(), 4) + format + "data" + littleEndian(samples.size_bytes(), 4);
    for (const std::int16_t sample : samples)
        body += littleEndian(static_cast<std::uint16_t>(sample), kSampleBytes);
    return "RIFF" + littleEndian(body.size(), 4) + body;
}

std::string encodeMp3(std::span<const std::int16_t> samples)
{
    // LAME fills shared tables whenever an encoder starts.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), 64);
    lame_set_quality(lame.get(), 7);
    lame_set_bWriteVbrTag(lame.get(), 0);
    // Puts the settings above into effect, so it has to come after them and before any encoding.
    lame_init_params(lame.get());

    const int count = static_cast<int>(samples.size()), room = count * 5 / 4 + 16384;
    std::vector<unsigned char> bytes(room);
    const int body = lame_encode_buffer(lame.get(), samples.data(), samples.data(), count, bytes.data(), room);
    // A negative result is an error and is passed on to `tail`, so one check serves both calls.
    // The flush writes what LAME still holds back; without it the end of the sound would be
    // missing.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (tail < 0)
        throw std::runtime_error("cannot encode the sound");
    return {bytes.begin(), bytes.begin() + body + tail};
}

} // namespace art
