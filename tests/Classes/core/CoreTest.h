// A signed-in player on an empty scene, before a server that answers what the test tells it to.
#pragma once

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "desktop/DesktopHost.h"
#include "engine/platform/Runtime.h"
#include "tests/Classes/core/ScriptedServer.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

class CoreTest : public testing::Test {
protected:
    static constexpr int kNow = 1'700'000'000;

    CoreTest();
    ~CoreTest() override;

    static DataCenter& store() { return *DataCenter::getInstance(); }
    static GameRequest& api() { return *GameRequest::getInstance(); }
    static void updateProfile(const std::string& json) { store().updateSelfInfo(engine::Json::parse(json)); }
    /// The moment as an answer's Date names it.
    static std::string httpDate(std::int64_t seconds);

    /// Game time, in frames of at most `frame` seconds; whatever is sent meanwhile is answered in no time.
    static void pass(float seconds, float frame = 0.05f);
    static void settle();
    static void tapAt(engine::Vec2 point);
    static void confirm() { tapAt({310, 184}); }
    static void cancel() { tapAt({458, 184}); }

    /// The texts on the running scene's children of that type.
    template <class T>
    static Texts textsOf()
    {
        Texts texts;
        for (T* child : engine::runningScene()->getChildrenOf<T>())
            collectTexts(*child, texts);
        return texts;
    }
    template <class T>
    static std::size_t countOf()
    {
        return engine::runningScene()->getChildrenOf<T>().size();
    }

    ScriptedServer server;
    engine::Runtime runtime;
    desktop::DesktopHost host;
    std::string logged;
    Texts reported;

private:
    static void collectTexts(const engine::Node& node, Texts& texts);
};
