/*
 * Draws the running scene on a hidden GlSurface, filling the whole surface, and can copy the
 * finished pixels into an Image.
 */
#include "engine/platform/Offscreen.h"

#include "engine/base/Strings.h"
#include "engine/platform/GlSurface.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

Offscreen::Offscreen(Size pixels)
    : surface(std::make_unique<GlSurface>(Video::Output::Offscreen, "", pixels)), pixels(pixels)
{
}

Offscreen::~Offscreen() = default;

void Offscreen::draw()
{
    surface->drawStage({{}, pixels});
    glFinish();
}

Image Offscreen::capture()
{
    draw();
    Image image = Image::filled(truncateToInt(pixels.width), truncateToInt(pixels.height), kBlack);
    // OpenGL counts rows from the bottom, the image from the top: at height 4, row 0 is read from
    // 3 and row 3 from 0.
    for (int y = 0; y < image.height; ++y)
        glReadPixels(0, image.height - 1 - y, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, y));
    // Drawing leaves its own alpha behind, and the picture must be opaque.
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

Renderer& Offscreen::getRenderer()
{
    return surface->getRenderer();
}

} // namespace engine
