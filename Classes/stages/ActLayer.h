// The hub's activity page. It lists the activities or, under the tab bar's back button, the stages of one of them.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/core/TapGuard.h"
#include "engine/ui/ListView.h"

class ActInner;

class ActLayer : public BaseLayer {
public:
    static ActLayer* create() { return engine::create<ActLayer>(); }
    void onEnter() override;
    void onExit() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

    /// Shows the activities.
    void showOutter();
    /// The player goes back from an activity's stages to the activities.
    void leaveActivity();

private:
    void showInner(int activityId);
    void touchEvent(engine::Widget* item);
    void fight(const ActInner& stage);

    engine::ListView* activityList = nullptr;
    engine::ListView* stageList = nullptr;
    /// The activity last tapped, whose stages a fight asks for again.
    int currentActivityId = 0;
    /// Whether the player is in that activity's stages or on his way there, rather than back at the activities.
    bool inActivity = false;
    TapGuard tapGuard;
};
