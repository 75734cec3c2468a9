#include "bench/Stage.h"
#include "bench/Target.h"

#include <GLES2/gl2.h>

using namespace engine;

namespace {

Vector<SpriteFrame> makeBackdrops()
{
    Vector<SpriteFrame> pictures;
    for (const Color color : {Color{20, 30, 70}, {200, 120, 40, 128}, {0, 0, 0, 128}, {255, 255, 255, 64}})
        pictures.push_back(bench::Stage::picture(640, 1136, color));
    return pictures;
}

void drawLayers(benchmark::State& state)
{
    bench::Stage stage;
    for (SpriteFrame* picture : makeBackdrops())
        runningScene()->place(Layer::create())->place(Sprite::createWithFrame(picture), {.at = windowSize().centre()});
    stage.timeFrames(state);
}

/// The least that shows a picture: no transform and no tint.
void useBareProgram()
{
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
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

void drawBareQuads(benchmark::State& state)
{
    const bench::Stage stage;
    const Vector<SpriteFrame> pictures = makeBackdrops();
    constexpr GLfloat kCorners[] = {-1, -1, 1, -1, 1, 1, -1, 1};
    useBareProgram();
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const SpriteFrame* picture : pictures) {
            picture->getTexture()->bind();
            glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        }
        glFinish();
    };
    frame();
    for ([[maybe_unused]] const auto iteration : state)
        frame();
}

BENCHMARK(drawLayers)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(drawBareQuads)->UseRealTime()->Unit(benchmark::kMillisecond);

const bench::Target target({.description = "a frame of four full-screen layers against a bare GL loop",
                            .benchmark = "drawLayers",
                            .baseline = "drawBareQuads",
                            .atMost = 1.3});

} // namespace
