/*
 * Builds the shared pieces of lists and shop tabs. The list, strip and heading functions return
 * nodes without a parent, while the two tab functions place theirs in the tab at once. Both of
 * those measure from tabTop(), so the scroll area and the hint keep to the same line whatever the
 * window's height.
 */
#include "Classes/widgets/ListParts.h"

#include "Classes/core/Fonts.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace listParts {

namespace {

/// Under the ticker, the shop's top bar and its tabs.
float tabTop()
{
    return windowSize().height - page::kTickerHeight - 110 - 62 - 8;
}

} // namespace

ListView* createList(Size size, float itemMargin)
{
    ListView* list = ListView::create(size);
    list->setBounces(true);
    list->setItemMargin(itemMargin);
    list->setItemGravity(Gravity::Centre);
    return list;
}

ImageView* createStrip()
{
    return ImageView::create("mall/tiao.png");
}

ImageView* createHeading(std::string title, const TextStyle& style, float indent)
{
    Label* words = Label::create(std::move(title), style);
    ImageView* strip = createStrip();
    strip->place(words, {.at = {indent, strip->getHeight() / 2}, .anchor = Anchor::Left});
    return strip;
}

// The area runs from the bottom bar up to tabTop(): in a window 960 high, from 96 to 724, so it is
// 628 tall.
ScrollView* addTabArea(Node& tab, float innerHeight)
{
    const float width = windowSize().width;
    ScrollView* area = ScrollView::create({width, tabTop() - page::kBottomBarHeight});
    area->setBounces(true);
    area->setContainerSize({width, innerHeight});
    return tab.place(area, {.at = {0, page::kBottomBarHeight}});
}

void addTabHint(Node& tab, std::string text, int order)
{
    Label* hint =
        tab.place(Label::create(std::move(text), font::trebuchet(24, kBlack)),
                  {.at = {windowSize().width / 2 - 110, tabTop()}, .anchor = Anchor::TopLeft, .order = order});
    // Ending on kBlack, the colour the label starts in, lets the two-second cycle repeat without a
    // jump.
    hint->run(forever(sequence(tintTo(1, {60, 60, 60}), tintTo(1, kBlack))));
}

} // namespace listParts
