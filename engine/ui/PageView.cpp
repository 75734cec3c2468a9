/*
 * Lays pages out side by side and turns them by drag or by call. What is visible follows from
 * shownPlace, a fractional page number that showAt turns into page positions. A drag moves it
 * directly, letting go picks a page, and scrollToPage glides there on a timer that reports a turn
 * at its end. The list of pages stays in step with the children through onChildRemoved.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr char kGlideTimer[] = "pageGlide";
constexpr float kGlideSeconds = 0.25f;
// In pages: how far a drag must go to turn one, and how far it can go beyond the first and the last.
constexpr float kTurnDistance = 0.15f;
constexpr float kOverdrag = 0.1f;

} // namespace

PageView* PageView::create(Size size)
{
    auto* view = engine::create<PageView>();
    view->setContentSize(size);
    return view;
}

PageView::PageView() : Viewport(Direction::Horizontal) {}

void PageView::addPage(Layout* page)
{
    if (!page)
        return;
    // A page that is already here first leaves through onChildRemoved, so it moves to the end
    // instead of being listed twice.
    page->removeFromParent();
    page->setContentSize(getContentSize());
    pages.emplace_back(page);
    showAt(shownPlace);
    addChild(page);
}

void PageView::removeAllPages()
{
    // Each removal comes back through onChildRemoved, which shortens the list and so ends the
    // loop.
    while (!pages.empty())
        pages.back()->removeFromParent();
}

Layout* PageView::getPage(int index) const
{
    return index >= 0 && index <= lastIndex() ? pages[index].get() : nullptr;
}

void PageView::scrollToPage(int index)
{
    if (!getPage(index))
        return;
    pageIndex = index;
    unschedule(kGlideTimer);
    if (index == settledIndex && shownPlace == static_cast<float>(index))
        return;
    schedule(kGlideTimer, 0, [this, from = shownPlace, elapsed = std::make_shared<float>(0)](float step) {
        *elapsed += step;
        const float left = std::max(1 - *elapsed / kGlideSeconds, 0.0f);
        // The rest of the way shrinks with the square: at half the time left is 0.5, and a quarter
        // of the distance remains.
        showAt(std::lerp(static_cast<float>(pageIndex), from, left * left));
        if (left == 0) {
            unschedule(kGlideTimer);
            // Coming back to the page it left, after a short drag, is no turn.
            if (std::exchange(settledIndex, pageIndex) != pageIndex)
                turnHandler(this);
        }
    });
}

bool PageView::isScrollingByItself() const
{
    return isScheduled(kGlideTimer);
}

void PageView::setContentSize(Size value)
{
    Viewport::setContentSize(value);
    for (Layout* page : pages)
        page->setContentSize(value);
    showAt(shownPlace);
}

void PageView::onChildRemoved(Node& child)
{
    if (std::erase_if(pages, [&](const Layout* page) { return page == &child; }) == 0)
        return;
    if (pageIndex > lastIndex()) {
        unschedule(kGlideTimer);
        // With three pages and the index at 2, losing one puts the index at 1, and no turn is
        // reported.
        pageIndex = settledIndex = std::max(lastIndex(), 0);
    }
    showAt(isScrollingByItself() ? shownPlace : static_cast<float>(pageIndex));
}

void PageView::onDragged(float distance)
{
    if (pages.empty() || getWidth() <= 0)
        return;
    unschedule(kGlideTimer);
    showAt(std::clamp(shownPlace + distance / getWidth(), -kOverdrag, static_cast<float>(lastIndex()) + kOverdrag));
}

void PageView::onLetGo(bool dragged)
{
    if (!dragged || pages.empty())
        return;
    const float moved = shownPlace - static_cast<float>(pageIndex);
    // One drag turns at most one page: from page 1, letting go at 1.2 goes to 2, while 1.1 glides
    // back to 1.
    const int turn = moved > kTurnDistance ? 1 : moved < -kTurnDistance ? -1 : 0;
    scrollToPage(std::clamp(pageIndex + turn, 0, lastIndex()));
}

void PageView::showAt(float place)
{
    shownPlace = place;
    float slot = 0;
    for (Layout* page : pages) {
        const Vec2 anchor = page->getAnchor();
        page->setPosition({(slot++ - place + anchor.x) * getWidth(), anchor.y * getHeight()});
    }
}

} // namespace engine
