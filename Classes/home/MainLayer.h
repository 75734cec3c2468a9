// The root of the main scene: the ticker, the bottom bar, and the one content page between them.
// A page is built anew each time it is shown. Overlays go on the running scene, not here.
#pragma once

#include "Classes/core/DialogButtonDelegate.h"
#include "Classes/home/BottomBar.h"
#include "engine/scene/Layer.h"

class MainLayer : public engine::Layer, public BottomBarDelegate, public DialogButtonDelegate {
public:
    static engine::Scene* createScene() { return engine::Scene::create(create()); }
    static MainLayer* create() { return engine::create<MainLayer>(); }
    /// The running scene's main layer; null on the login scene.
    static MainLayer* current();

    void onEnter() override;
    void DialogButtonClicked(int button, int dialogTag) override;

    /// Shows the tab's page, and leaves the bar's marker where it is.
    void BottomBarClicked(MainTab tab) override;
    void showLayer(engine::Layer* page);
    /// Adds a screen that the page has opened over itself here, out of the page's way; it goes with the page.
    void addOverPage(engine::Node* screen, int order = 0);

    // These also move the marker.
    void showTeamInfo(int index);
    void showMallLayer(int tab);
    void showActivityLayer(int page);
    void showActivityLayer(const std::string& pageKey);

    engine::Rect getBottomRect() const { return {{}, bottomBar ? bottomBar->getContentSize() : engine::Size{}}; }

private:
    /// The old page leaves before the new one is made, so that it does not hear what that one posts.
    void switchPage(const std::function<engine::Layer*()>& makePage, std::optional<MainTab> focus = {});
    void showLevelAwardConfirm();
    void onKeyReleased(int code);

    BottomBar* bottomBar = nullptr;
    engine::Ref<engine::Layer> contentLayer;
    engine::Vector<engine::Node> pageScreens;
};
