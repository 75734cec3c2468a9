// The settings popup: gift codes, music and effects, skill movies, and signing out.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/ui/EditBox.h"

class SettingLayer : public BaseLayer {
public:
    static SettingLayer* create() { return engine::create<SettingLayer>(); }

    void onEnter() override;
    void onExit() override;
    /// Drops every answer to a session that has ended, refusals included.
    void respCallback(const engine::HttpResponse& response);
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void buildGiftPanel();
    void buildSoundPanel(float y, float boxesY);
    void buildLogout(engine::Node& parent, engine::Vec2 at);

    void redeem();
    void setShowSkill();
    void handleButtonStatus();

    engine::Node* panel = nullptr;
    engine::Button* movieSwitch = nullptr;
    engine::EditBox* giftCodeBox = nullptr;
};
