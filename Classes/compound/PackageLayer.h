// The bag: four tabs of what the player owns. It has no close button, and goes with the home screen.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/widgets/Tab.h"

class PackageLayer : public BaseLayer, public TabDelegate {
public:
    enum Page { kPlayers, kClothes, kShoes, kItems };

    static PackageLayer* create() { return engine::create<PackageLayer>(); }
    void onEnter() override;
    /// Builds the page anew, so that it shows the store as it is now.
    void tabAction(int index) override;

    /// The height of a page's list.
    float getTabContentHeight() const { return tabBar->getTabContentHeight(); }

private:
    Tab* tabBar = nullptr;
    engine::Node* currentPage = nullptr;
};
