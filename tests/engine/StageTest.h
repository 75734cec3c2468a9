#pragma once

#include "engine/scene/Director.h"

#include <cmath>
#include <gtest/gtest.h>

/// An empty running scene and a hand-cranked frame loop; it fails a test that leaks a counted object.
class StageTest : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    void SetUp() override
    {
        engine::director().replaceScene(engine::Scene::create());
        frames(1);
        scene = engine::runningScene();
    }

    void TearDown() override
    {
        engine::director().reset();
        EXPECT_EQ(engine::Object::liveCount(), liveAtStart);
    }

    static void frames(int count)
    {
        while (count-- > 0)
            engine::director().update(kFrame);
    }
    static void wait(float seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }

    engine::Node* addNode(const engine::Placement& placement = {})
    {
        return scene->place(engine::Node::create(), placement);
    }
    /// A handler that appends the mark to `trace`.
    auto note(std::string mark)
    {
        return [this, mark] { trace += mark; };
    }

    const int liveAtStart = engine::Object::liveCount();
    engine::Scene* scene = nullptr;
    std::string trace;
};
