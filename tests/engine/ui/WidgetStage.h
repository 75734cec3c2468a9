#pragma once

#include "engine/Engine.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Image.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

#include <unistd.h>

/// An empty scene under a driver, with two pictures: "red.png" of 100 by 40 and "blue.png" of 30 by 30.
class WidgetStage : public testing::Test {
protected:
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kBlue{0, 0, 255};

    void SetUp() override
    {
        std::filesystem::create_directories(folder);
        engine::Image::filled(100, 40, kRed).savePng(folder / "red.png");
        engine::Image::filled(30, 30, kBlue).savePng(folder / "blue.png");
        runtime.emplace(folder);
        engine::director().replaceScene(scene = engine::Scene::create());
        driver.frame();
    }

    void TearDown() override
    {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    /// A red button that appends its name to `trace` when it is tapped.
    engine::Button* addButton(engine::Node* parent, engine::Vec2 at, const std::string& name)
    {
        auto* button = parent->place(engine::Button::create("red.png", "blue.png"), {.at = at});
        button->setTitle(name);
        button->onTap([this, name] { trace += name; });
        return button;
    }

    /// A list of 400 by 300 at (100, 400), whose rows are 100 high and hold a button each, named by its index.
    engine::ListView* addList(int rows)
    {
        auto* list = scene->place(engine::ListView::create({400, 300}), {.at = {100, 400}});
        fill(list, rows);
        return list;
    }

    void fill(engine::ListView* list, int rows)
    {
        for (int i = 0; i < rows; ++i) {
            auto* row = engine::Layout::create({400, 100});
            addButton(row, {200, 50}, std::to_string(i));
            list->addItem(row);
        }
    }

    static float offsetOf(const engine::ScrollView* view)
    {
        engine::director().layOutNow();
        return view->getContainer()->getBoundingBox().top() - view->getHeight();
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brivanta-widgets-" + std::to_string(getpid()));
    std::optional<engine::Runtime> runtime;
    drive::Driver driver;
    engine::Scene* scene = nullptr;
    std::string trace;
};
