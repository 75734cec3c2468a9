// Particle effects: an emitter's property list and its texture. All of them end by themselves.
#pragma once

#include "practice/art/Files.h"
#include "practice/art/Manifest.h"

namespace art {

inline constexpr std::string_view kParticleVariants = "burst fountain rise trail";

std::vector<File> makeParticles(const Entry& entry);

} // namespace art
