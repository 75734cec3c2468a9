// The row of three or four picture tabs above a screen's pages. It builds itself when it enters the stage, with tab 0
// drawn as selected; the screen opens its first page itself.
#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

/// A tab's title: its picture, and the words that stand in for it while the picture is missing.
struct TabTitle {
    const char* picture;
    const char* words;
};

/// The bag's first three tabs, which the album has too.
inline constexpr TabTitle kPlayersTab{"package/role.png", "球员"};
inline constexpr TabTitle kClothesTab{"package/clothes.png", "服装"};
inline constexpr TabTitle kShoesTab{"package/shoes.png", "球鞋"};

class TabDelegate {
public:
    virtual void tabAction(int index) = 0;
    virtual void backAction() {}

protected:
    ~TabDelegate() = default;
};

class Tab : public engine::Sprite {
public:
    /// Three or four tabs; null for any other number.
    static Tab* create(TabDelegate* delegate, std::vector<TabTitle> titles)
    {
        return engine::create<Tab>(delegate, std::move(titles));
    }

    bool init(TabDelegate* listener, std::vector<TabTitle> titles);
    void onEnter() override;

    /// Acts as a tap on the tab.
    void showTab(int index);
    /// Shows the tabs or else, in their place, the title and a back button.
    void showItems(bool show, std::string title);
    /// The height that remains for the page under the bar.
    float getTabContentHeight() const { return getPosition().y - getHeight() - 96 - 8; }
    /// In the coordinates of the bar's parent; empty when there is no such tab.
    engine::Rect getTabRect(int index) const;
    /// Redraws the shop's red dots: fragments to exchange on tab 1, shoes to combine on tab 2.
    void setIndexRedIcon();

private:
    void buildTabs();
    void buildTitle();
    const char* tabPicture(bool selected) const;
    void touchEvent(engine::Widget* sender);

    TabDelegate* delegate = nullptr;
    std::vector<TabTitle> titles;
    std::vector<engine::ImageView*> tabs;
    engine::Label* titleLabel = nullptr;
    engine::Button* backButton = nullptr;
};
