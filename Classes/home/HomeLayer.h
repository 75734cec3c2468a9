// The home tab: the status header, the team board and the buttons to the other features, which open on this page.
// It also asks for the tables and lists that the store still lacks, and starts the first guides.
#pragma once

#include "Classes/core/BaseLayer.h"

class TopInfo;
struct ButtonPictures;

class HomeLayer : public BaseLayer {
public:
    static HomeLayer* create() { return engine::create<HomeLayer>(); }

    void init();
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void show();
    void buildSmallButtons();
    void buildLargeButtons();
    engine::Button* addButton(const char* name, const char* words, engine::Vec2 at, engine::Callback<> action);
    engine::Button* addButton(const ButtonPictures& pictures, engine::Vec2 at, engine::Callback<> action);

    template <class Screen>
    void open()
    {
        addChild(Screen::create());
    }
    void openStrategy();
    void openMail();
    void openVip();

    void setDailyGiftIcon();
    void updateVipRedIcon();
    void updateNewMailCount();

    void storeConfiguration(const engine::Json& data);
    void delayCheckGuide();
    static void checkAddRoleGuide();

    TopInfo* topInfo = nullptr;
    engine::Button* dailyButton = nullptr;
    engine::Button* mailButton = nullptr;
    engine::Button* vipButton = nullptr;
};
