/*
 * Draws four screen-sized textures of one colour each over one another, with a minimal shader. The
 * constructor builds the program and the textures once. Each draw sets the program, the vertex
 * source and the blending again, because other GL code may have changed them between frames.
 */
#include "bench/bare/BareQuads.h"

#include <GLES2/gl2.h>

#include <utility>
#include <vector>

namespace bench {
namespace {

using Pixel = std::array<GLubyte, 4>;

// No colour channel may exceed its alpha here: {100, 60, 20, 128} is about (199, 120, 40) at half
// opacity.
constexpr Pixel kPremultipliedColours[] = {{20, 30, 70, 255}, {100, 60, 20, 128}, {0, 0, 0, 128}, {64, 64, 64, 64}};
// In the order of a triangle fan, from the bottom left anticlockwise: corners 0, 1, 2 and 0, 2, 3
// make the two triangles.
constexpr GLfloat kCorners[] = {-1, -1, 1, -1, 1, 1, -1, 1};

/// The least that shows a picture: no transform and no tint.
GLuint buildBareProgram()
{
    // Negating y puts the first uploaded row at the top: a corner with y = 1 gets place.y = 0.
    const std::pair<GLenum, const char*> stages[] = {
        {GL_VERTEX_SHADER,
         "attribute vec2 corner; varying vec2 place;"
         "void main() { place = vec2(corner.x, -corner.y) * 0.5 + 0.5; gl_Position = vec4(corner, 0.0, 1.0); }"},
        {GL_FRAGMENT_SHADER, "precision mediump float; uniform sampler2D picture; varying vec2 place;"
                             "void main() { gl_FragColor = texture2D(picture, place); }"},
    };
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : stages) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A binding only takes effect at the next link, so it comes first; draw relies on slot 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    return program;
}

} // namespace

BareQuads::BareQuads() : program(buildBareProgram())
{
    glGenTextures(static_cast<GLsizei>(pictures.size()), pictures.data());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::vector<Pixel> pixels(kWidth * kHeight, kPremultipliedColours[i]);
        glBindTexture(GL_TEXTURE_2D, pictures[i]);
        // The default filter expects mipmaps, and only level 0 is uploaded. OpenGL ES 2 also asks
        // for clamping at sizes that are not powers of two, such as 640 by 1136.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void BareQuads::draw() const
{
    glUseProgram(program);
    // With no buffer bound, kCorners is read as an address in memory; otherwise it would be taken
    // as an offset into the buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glClear(GL_COLOR_BUFFER_BIT);
    for (const GLuint picture : pictures) {
        glBindTexture(GL_TEXTURE_2D, picture);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    }
    glFinish();
}

} // namespace bench
