#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, premultiplied by alpha, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// Nothing when the bytes are not a whole, readable picture.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size of what decode would give, at a fraction of the cost.
    static std::optional<Size> measure(std::string_view bytes);
    /// Starts decoding on a thread of its own. The next decode or measure of the same bytes takes the result instead
    /// of doing the work, so that the first pictures a program shows can be ready by the time its window is.
    static void decodeAhead(std::string bytes);
    /// Waits for what was decoded ahead and never taken, and drops it.
    static void dropDecodedAhead();
    static Image filled(int width, int height, Color color);

    /// y counts down from the top.
    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    /// It has pixels, and none lets anything through.
    bool isOpaque() const;
    /// False when the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;
};

Color premultiplied(Color color);

} // namespace engine
