// Pictures and samples as the bytes of their files.
#pragma once

#include "practice/art/Canvas.h"

namespace art {

inline constexpr int kSampleRate = 22050;

std::string encodePng(const Canvas& picture);
std::string encodeJpeg(const Canvas& picture);
// Mono, at kSampleRate.
std::string encodeWav(std::span<const std::int16_t> samples);
std::string encodeMp3(std::span<const std::int16_t> samples);

} // namespace art
