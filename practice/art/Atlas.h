// Resources that are many small pictures on one texture: sprite sheets and bitmap fonts.
#pragma once

#include "practice/art/Files.h"
#include "practice/art/Manifest.h"

namespace art {

// From one animation, or from the named frames of one path.
std::vector<File> makeSheet(const std::vector<Entry>& entries);
std::vector<File> makeFont(const Entry& entry);

// Where a sheet, font or particle effect keeps its texture: "a.png" for the animation "a.plist", and for the others
// a name that no picture would have.
std::filesystem::path texturePath(const Entry& entry);

} // namespace art
