// The stage hub: the status header, the four mode tabs, and one page beneath them. Pages are its direct children.
#pragma once

#include "Classes/widgets/Tab.h"
#include "engine/scene/Layer.h"

class TopInfo;

class BattleLayer : public engine::Layer, public TabDelegate {
public:
    enum Mode { kCampaign, kChallenge, kActivities, kLeague };

    static BattleLayer* create() { return engine::create<BattleLayer>(); }
    /// The hub that hosts the page; null once the page has been removed.
    static BattleLayer* of(const engine::Node& page) { return engine::as<BattleLayer>(page.getParent()); }

    /// The area between the tabs and the bottom bar. It follows from the window alone, so a page may ask before it is
    /// added.
    static float getMiddleHeight();
    static engine::Rect getMiddleRect();
    /// The height cut to whole points, as most pages lay themselves out.
    static float getWholeMiddleHeight();

    void onEnter() override;
    void onExit() override;

    void tabAction(int index) override;
    void backAction() override;
    /// Opens the section's tasks in the current page's place.
    void loadSection(int sectionId);
    /// Shows the tabs or else, in their place, the caption and a back button.
    void showTab(bool shown, const std::string& caption);

private:
    void show();
    void hookTab(const char* name, Mode mode);
    void replacePage(engine::Node* next);

    TopInfo* header = nullptr;
    engine::Node* currentPage = nullptr;
    Tab* tabBar = nullptr;
};
