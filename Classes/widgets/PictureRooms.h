// The room that each picture which something is laid out from takes on the screen, so that a screen keeps its shape
// and its buttons their places when art brought from elsewhere lacks the picture.
#pragma once

#include "engine/base/Geometry.h"

#include <span>

namespace page {

struct PictureRoom {
    const char* path;
    engine::Size size;
};

/// Beside the words that buttons show in place of their pictures (see ButtonPictures), the sizes of the pictures
/// themselves.
std::span<const PictureRoom> pictureRooms();
/// Hands the table to the engine, whose image views, buttons and blanks take a missing picture's room from it.
void giveRoomsOfPictures();

} // namespace page
