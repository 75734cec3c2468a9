// The popup of one challenge stage, where its three difficulties are fought. It applies its answers even when closed,
// and a fight's match plays as long as the player is still on the challenge list.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/StageRecords.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

class ElitePopLayer : public BaseLayer {
public:
    static ElitePopLayer* create(WrapInfo* stage) { return engine::create<ElitePopLayer>(stage); }
    void init(WrapInfo* shown);
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void showStatic();
    void loadData();
    /// Returns the row's fight button.
    engine::Button* addRow(const WrapItemInfo& difficulty, const char* badge);
    engine::Button* addFightButton(engine::Node& row, const WrapItemInfo& difficulty);
    void fight(engine::Widget* button);
    void applyFight(const std::string& body, const engine::Json& json);
    /// Whether the popup, or the challenge list that it was opened over, is still on screen.
    bool inView() const;
    void applyStageList();
    void hookGuide();

    /// Kept alive here, because any answer with the stage list replaces the store's record.
    engine::Ref<WrapInfo> stage;
    /// The challenge list that it was opened over, if any; a sibling, so that holding it makes no cycle.
    engine::Ref<engine::Node> list;
    engine::Button* closeButton = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* portrait = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* triesLabel = nullptr;
    engine::ListView* rows = nullptr;
    engine::Button* easyButton = nullptr;
};
