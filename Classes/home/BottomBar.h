// The main scene's six tabs, with their focus marker, red dots and tutorial hooks. It knows nothing of the pages.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

enum class MainTab { Home, Team, Battle, Ladder, Activity, Mall };

class BottomBarDelegate {
public:
    virtual void BottomBarClicked(MainTab tab) = 0;

protected:
    ~BottomBarDelegate() = default;
};

class BottomBar : public engine::Sprite {
public:
    static BottomBar* create(BottomBarDelegate* delegate) { return engine::create<BottomBar>(delegate); }

    bool init(BottomBarDelegate* listener);
    void onEnter() override;

    /// Moves the marker, and tells nobody.
    void setFocusIndex(MainTab tab);
    MainTab getIndex() const { return index; }

private:
    void addButton(MainTab tab, const char* name, const char* words);
    engine::Node& buttonOf(MainTab tab) const { return *getChildByTag(static_cast<int>(tab)); }
    void hookTab(MainTab tab, const std::string& stem);
    void touchEvent(engine::Widget* button);

    void setActivityRedIcon();
    void showActivityRedIcon();
    void setMallRedIcon();

    MainTab index = MainTab::Home;
    BottomBarDelegate* delegate = nullptr;
};
