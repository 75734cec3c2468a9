// A small synthesiser: jingles from a row of notes, and music loops from a row of chords.
#pragma once

#include "practice/art/Files.h"
#include "practice/art/Manifest.h"

namespace art {

inline constexpr std::string_view kVoices = "bell pluck brass";

File makeSound(const Entry& entry);

} // namespace art
