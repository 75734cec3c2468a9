#pragma once

#include <array>

namespace bench {

/// What frames are measured against: four blended quads that fill a phone's screen, in plain OpenGL with no engine.
/// It needs a current context, which frees what it makes.
class BareQuads {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 1136;

    BareQuads();

    /// Draws a frame and waits until it is drawn. It can take turns with the engine's renderer.
    void draw() const;

private:
    unsigned program = 0;
    std::array<unsigned, 4> pictures{};
};

} // namespace bench
