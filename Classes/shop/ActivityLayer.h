// The activity page of the main scene: asks which activities are open, and shows their pages under a strip of icons.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/shop/TopBar.h"
#include "engine/ui/PageView.h"

class ActivityLayer : public BaseLayer, public TopBarDelegate {
public:
    /// Opens at that page among those that are open, or else at the first.
    static ActivityLayer* create(int index) { return engine::create<ActivityLayer>(index); }
    static ActivityLayer* create(std::string pageKey) { return engine::create<ActivityLayer>(std::move(pageKey)); }

    void init(int index);
    void init(std::string pageKey);
    void onEnter() override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void itemClick(const std::string& name) override;

private:
    void show();
    void buildPages(const std::vector<std::string>& pageKeys);
    void pageViewEvent() { strip->setIndex(pageView->getPageIndex()); }

    TopBar* strip = nullptr;
    engine::PageView* pageView = nullptr;
    int initialIndex = 0;
    std::string initialKey;
};
