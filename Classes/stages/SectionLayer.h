// The hub's campaign page: the map of the sections, seven to a page.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/ui/PageView.h"

class SectionLayer : public BaseLayer {
public:
    static SectionLayer* create() { return engine::create<SectionLayer>(); }
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    bool claimsTouch(const engine::Touch& touch) const;
    void show();
    engine::Layout* addPanel();
    void handlePageIndicator();
    void touchEvent(engine::Widget* tile);
    void openSection(int sectionId);

    engine::PageView* pageView = nullptr;
    std::vector<engine::Node*> dots;
    engine::Vec2 origin;    ///< of the block of tiles, in a page
    engine::Rect firstTile; ///< in the world while the first page shows
};
