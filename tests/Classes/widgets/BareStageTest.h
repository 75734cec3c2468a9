#pragma once

#include "Classes/data/DataCenter.h"
#include "tests/support/GameTest.h"

/// The launched game on an empty scene, with a profile in the store and no session.
class BareStageTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override
    {
        GameTest::SetUp();
        engine::director().replaceScene(engine::Scene::create());
        wait(0.1f);
        store().updateSelfInfo(engine::Json::parse(R"({"role_level": "7", "battle_card_num": "2"})"));
    }

    static DataCenter& store() { return *DataCenter::getInstance(); }

    /// Appends the name to `heard` whenever it is posted, for as long as the scene runs.
    void overhear(const std::string& name)
    {
        engine::runningScene()->observe(name, [this, name] { heard += name + ' '; });
    }

    static engine::Ref<RoleCard> player(int id, int quality = 2)
    {
        const auto card = engine::makeRef<RoleCard>();
        card->id = card->card_id = id;
        card->card_name = engine::format("球员%d", id);
        card->card_ico = std::to_string(id % 40 + 1);
        card->card_quality = quality;
        card->card_level = card->type = 1;
        return card;
    }

    /// Loads a record from JSON that is written with single quotes.
    template <class T>
    static engine::Ref<T> record(std::string json)
    {
        std::ranges::replace(json, '\'', '"');
        const auto made = engine::makeRef<T>();
        made->loadFromValue(engine::Json::parse(json));
        return made;
    }

    std::string heard;
};
