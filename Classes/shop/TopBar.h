// The activity panel's strip: one icon per page, the focused one lit, with red dots where something can be claimed.
#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

class TopBarDelegate {
public:
    virtual void itemClick(const std::string& name) = 0;

protected:
    ~TopBarDelegate() = default;
};

class TopBar : public engine::ImageView {
public:
    static TopBar* create(std::vector<std::string> pageKeys) { return engine::create<TopBar>(std::move(pageKeys)); }

    void init(std::vector<std::string> pageKeys);
    void onEnter() override;

    void setDelegate(TopBarDelegate* value) { delegate = value; }
    /// Follows a turn of the pages.
    void setIndex(int index);
    /// The level rewards' icon in the coordinates of the strip's parent, as if the strip had not been scrolled. Empty
    /// without that page.
    engine::Rect getLevelRect() const;

private:
    void show();
    void addIcon(const std::string& key, int index);
    void touchEvent(engine::Widget* icon);
    void focus(int index);
    void checkScroll();
    void setRedIcons();

    std::vector<std::string> keys;
    /// An icon's tag is its index, here and in `keys`.
    engine::ListView* icons = nullptr;
    TopBarDelegate* delegate = nullptr;
    int focusIndex = 0;
};
