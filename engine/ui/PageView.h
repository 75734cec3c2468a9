#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Pages side by side, one of them in view. Pages are its direct children and take its size.
class PageView : public Layout {
public:
    static PageView* create(Size size);

    PageView();

    void addPage(Layout* page);
    void removePage(int index);
    void removeAllPages();
    const Vector<Layout>& getPages() const;
    /// Null for a bad index.
    Layout* getPage(int index) const;

    int getPageIndex() const;
    /// Sets the index at once and glides there; a bad index is ignored.
    void scrollToPage(int index);
    /// Called when the view has settled on a page.
    void onTurn(Callback<PageView*> handler);
    /// Whether a drag that starts on a widget inside is taken over to turn the page; on at first.
    void setTakesOverDrags(bool value);
};

} // namespace engine
