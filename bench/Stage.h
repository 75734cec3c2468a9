#pragma once

#include "engine/Engine.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/Runtime.h"

#include <benchmark/benchmark.h>

namespace bench {

/// An empty, phone-sized scene, drawn off screen by the real renderer.
class Stage {
public:
    static constexpr engine::Size kSize = engine::View{}.pixels;

    Stage()
    {
        engine::director().replaceScene(engine::Scene::create());
        engine::director().update(0);
    }

    /// A picture of one colour, with no file behind it.
    static engine::Ref<engine::SpriteFrame> picture(int width, int height, engine::Color color)
    {
        using namespace engine;
        const Size size{width, height};
        const auto texture = makeRef<Texture>(Image::filled(width, height, premultiplied(color)));
        return makeRef<SpriteFrame>("", texture, SpriteFrame::Packing::whole(size));
    }

    /// Times whole frames, after a first one that uploads the pictures and builds the shaders.
    void timeFrames(benchmark::State& state, const engine::Callback<>& beforeEach = {})
    {
        const auto frame = [&] {
            beforeEach();
            engine::director().update(1.f / 60);
            screen.draw();
        };
        frame();
        for ([[maybe_unused]] const auto iteration : state)
            frame();
    }

    engine::Offscreen screen{kSize};

private:
    engine::Runtime runtime{{}};
};

} // namespace bench
