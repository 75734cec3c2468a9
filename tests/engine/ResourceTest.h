/*
 * Starts the engine over a fresh temporary folder and lets a test write pictures and property
 * lists into it. Members are built in the order of declaration, so the folder exists before the
 * runtime is given it. The constructor's body then starts to count logged warnings and brings up
 * the empty scene with a frame of zero seconds.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/platform/Runtime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

/// A launched engine with an empty running scene, over a resource folder that the test fills.
class ResourceTest : public testing::Test {
protected:
    static constexpr engine::Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

    ResourceTest()
    {
        engine::setLogSink(
            [this](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
        engine::director().replaceScene(scene);
        engine::director().update(0);
    }
    ~ResourceTest() override
    {
        // The runtime goes first, while its folder and the sink still exist. The sink holds
        // `this`, so it has to be replaced before the fixture is gone.
        runtime.reset();
        engine::setLogSink({});
        remove_all(folder);
    }

    void write(const std::string& path, std::string_view bytes) const
    {
        std::ofstream(folder / path, std::ios::binary) << bytes;
    }
    void writeList(const std::string& path, const std::string& members) const
    {
        write(path, "<plist><dict>" + members + "</dict></plist>");
    }
    static std::string member(const std::string& key, const std::string& value, const std::string& kind = "string")
    {
        return "<key>" + key + "</key><" + kind + ">" + value + "</" + kind + ">";
    }
    /// A square picture: red and green above, blue and white below.
    void writeQuarters(const std::string& path, int side) const
    {
        // The lower right quarter keeps this white. The side should be even: 5 gives halves of 2,
        // and the last row and column stay white too.
        auto image = engine::Image::filled(side, side, engine::kWhite);
        for (int y = 0; y < side / 2; ++y)
            for (int x = 0; x < side / 2; ++x) {
                image.at(x, y) = kRed;
                image.at(x + side / 2, y) = kGreen;
                image.at(x, y + side / 2) = kBlue;
            }
        ASSERT_TRUE(image.savePng(folder / path));
    }

    const std::filesystem::path folder = makeFolder();
    std::optional<engine::Runtime> runtime{folder};
    engine::Scene* scene = engine::Scene::create();
    int warnings = 0;

private:
    static std::filesystem::path makeFolder()
    {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string.
        std::string pattern = testing::TempDir() + "resources-XXXXXX";
        return mkdtemp(pattern.data());
    }
};
