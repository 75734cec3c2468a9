// The shop page of the main scene: the draws, the fragment exchange and shoe combining, under one status bar.
#pragma once

#include "Classes/widgets/Tab.h"
#include "engine/scene/Layer.h"

class MallTopInfo;

class MallLayer : public engine::Layer, public TabDelegate {
public:
    static constexpr int kDrawTab = 0;
    static constexpr int kExchangeTab = 1;
    static constexpr int kEvolveTab = 2;

    static MallLayer* create(int tab) { return engine::create<MallLayer>(tab); }

    void init(int tab) { tabIndex = tab; }
    void onEnter() override;
    void tabAction(int index) override;

private:
    void serveTutorial();
    void openTab(int index);
    void exchangeTab() { openTab(kExchangeTab); }
    void evolveTab();
    void tabRedIcon() { tabBar->setIndexRedIcon(); }

    Tab* tabBar = nullptr;
    engine::Ref<engine::Node> content;
    MallTopInfo* topInfo = nullptr;
    int tabIndex = kDrawTab;
};
