#pragma once

#include "engine/render/Image.h"

#include <memory>

namespace engine {

class GlSurface;
class Renderer;

/// Draws with the real renderer and no display, for screenshots, pixel tests and benchmarks. Making one starts
/// OpenGL, which is slow, so make it only when there is something to look at. At most one exists at a time.
class Offscreen {
public:
    /// Throws std::runtime_error when there is no OpenGL ES 2.
    explicit Offscreen(Size pixels);
    ~Offscreen();

    /// Draws the director's running scene and waits until it is drawn.
    void draw();
    /// Draws it and reads the pixels back.
    Image capture();
    Renderer& getRenderer();

private:
    std::unique_ptr<GlSurface> surface;
    Size pixels;
};

} // namespace engine
