/*
 * Keeps the records from init and builds one section node per key when the list enters the stage;
 * from then on, every lookup goes through the list's children. A search by id asks the sections in
 * turn, and the first match wins. The cell's rectangle is then carried from section to container
 * to parent coordinates, with the content scrolled on the way. The tutorial hooks run on this same
 * search and tap.
 */
#include "Classes/select/SelectList.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/GuideHooks.h"

using namespace engine;

namespace {

// The band that a cell's centre must lie in for the tutorial to point at it: clear of the bars above and below.
constexpr float kLowestCentre = 150;
constexpr float kHighestCentreBelowTop = 290;

void logRect(int stage, const Rect& rect)
{
    log("ret%d=(%f,%f,%f,%f)", stage, rect.centre().x, rect.centre().y, rect.size.width, rect.size.height);
}

} // namespace

void SelectList::init(SelectSections sections, bool multiple, bool showsFocus)
{
    dataMap = std::move(sections);
    multiSelect = multiple;
    focusable = showsFocus;
    setBounces(true);
}

void SelectList::onEnter()
{
    ListView::onEnter();
    // The map iterates in key order, which is how a key's first byte decides the place of its
    // section.
    for (const auto& [key, shown] : dataMap)
        addItem(buildLayout(key, shown));
    // True for a map without keys as well, so a list with no sections at all also shows the help.
    if (std::ranges::all_of(dataMap, [](const auto& section) { return section.second.empty(); }))
        showHelp();
}

void SelectList::showHelp()
{
    getParent()->place(Label::create(help.text, font::trebuchet(24, {20, 20, 20}, {580, help.height})),
                       {.at = {30, windowSize().height - help.belowTop}, .anchor = Anchor::TopLeft});
}

void SelectList::setDelegate(SelectLayoutTouchDelegate* delegate)
{
    for (SelectLayout* section : getChildrenOf<SelectLayout>())
        section->setDelegate(delegate);
}

Rect SelectList::getWorldRect(int id)
{
    for (const SelectLayout* section : getChildrenOf<SelectLayout>())
        if (const Rect cell = section->getWorldRect(id); cell != guide::kNowhere)
            return bringIntoView(*section, cell);
    return {};
}

Rect SelectList::getWorldRect(const SelectWidget& cell)
{
    return bringIntoView(*cell.getParent(), cell.getBoundingBox());
}

/// Takes a rectangle in the section, and gives where it lies in the list's parent after the scrolling.
Rect SelectList::bringIntoView(const Node& section, Rect rect)
{
    // The section and container positions read below come from the layout, so it has to run first.
    layOut();
    logRect(1, rect);
    rect.origin += section.getPosition();
    logRect(2, rect);
    rect.origin += getContainer()->getBoundingBox().origin + getPosition();
    logRect(3, rect);
    // The content has moved by this amount, so the rectangle moves along; otherwise it would tell
    // where the cell was before the scrolling.
    rect.origin.y += scrollIntoView(rect.centre().y);
    logRect(4, rect);
    return rect;
}

/// Moves the content just enough to bring the height `y` into the band, and returns by how much.
float SelectList::scrollIntoView(float y)
{
    // In a window 1000 high the band runs from 150 to 710: a centre at 100 gives a shift of 50,
    // one at 800 gives -90, and one at 400 stays put.
    const float highestCentre = windowSize().height - kHighestCentreBelowTop;
    float shift = 0;
    if (y < kLowestCentre) {
        shift = kLowestCentre - y;
        log("需要上移:%f", shift);
    } else if (y > highestCentre) {
        shift = highestCentre - y;
        log("需要下移:%f", -shift);
    }
    getContainer()->setPositionY(getContainer()->getPosition().y + shift);
    return shift;
}

bool SelectList::selectItemBy(int id)
{
    // Stops at the first section that has the record, so a single call taps at most one cell.
    return std::ranges::any_of(getChildrenOf<SelectLayout>(),
                               [=](SelectLayout* section) { return section->selectItemBy(id); });
}

void SelectList::hookCell(const std::string& stem, int number, std::function<int()> targetId)
{
    // The stem "selectshoes" with number 2 gives "selectshoesReq2", "selectshoesRes2" and
    // "selectshoes2"; with number 1 it gives the same names without the digit.
    const std::string suffix = number == 1 ? "" : std::to_string(number);
    guide::hook(
        *this, {stem + "Req" + suffix, stem + "Res" + suffix, stem + suffix},
        [=, this] { return getWorldRect(targetId()); }, [=, this] { selectItemBy(targetId()); });
}

void SelectList::hookGuideCards(const std::string& stem, std::initializer_list<int GameState::*> ids)
{
    int number = 0;
    // The lambda captures the member pointer and not the id, so a later change in the store is
    // picked up.
    for (const auto id : ids)
        hookCell(stem, ++number, [id] { return DataCenter::getInstance()->*id; });
}
