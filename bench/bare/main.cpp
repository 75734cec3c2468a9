// brivanta-bare: what start-up and memory are measured against. It links nothing but SDL and OpenGL.
// It reports once its empty window shows, and again, with its peak memory, after drawing the bare quads for a while.
#include "bench/bare/BareQuads.h"
#include "bench/bare/Report.h"

#include <GLES2/gl2.h>
#include <SDL.h>

int main()
{
    using bench::BareQuads;
    constexpr int kFrames = 10;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, BareQuads::kWidth, BareQuads::kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        return EXIT_FAILURE;

    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    bench::report(0);

    const BareQuads quads;
    for (int frame = 0; frame < kFrames; ++frame)
        quads.draw();
    bench::report(bench::peakMegabytes());
}
