#pragma once

#include "engine/ui/Viewport.h"

namespace engine {

/// Pages side by side, one of them in view. Pages are its direct children and take its size.
class PageView : public Viewport {
public:
    static PageView* create(Size size);

    PageView();

    void addPage(Layout* page);
    void removeAllPages();
    const Vector<Layout>& getPages() const { return pages; }
    /// Null for a bad index.
    Layout* getPage(int index) const;

    int getPageIndex() const { return pageIndex; }
    /// Sets the index at once and glides there; a bad index is ignored, and the page already shown stays put.
    void scrollToPage(int index);
    /// Called when the view has settled on a page other than the one it settled on before.
    void onTurn(Callback<PageView*> handler) { turnHandler = std::move(handler); }

    bool isScrollingByItself() const override;
    void setContentSize(Size value) override;

protected:
    void onChildRemoved(Node& child) override;
    void onDragged(float distance) override;
    void onLetGo(bool dragged) override;

private:
    int lastIndex() const { return static_cast<int>(pages.size()) - 1; }
    void showAt(float place);

    Vector<Layout> pages;
    Callback<PageView*> turnHandler;
    int pageIndex = 0;
    /// The page the view last came to rest on.
    int settledIndex = 0;
    /// What is in view, in pages: 1.5 is halfway from the second to the third.
    float shownPlace = 0;
};

} // namespace engine
