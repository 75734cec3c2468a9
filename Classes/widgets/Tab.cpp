/*
 * Turns taps on a row of pictures into calls of the delegate, with the tab's index carried as the
 * node's tag. Entering the stage creates the tabs, the title label and the back button; the bar
 * then switches between showing the tabs and showing the other two. Methods that use the title or
 * the back button need the bar to have entered the stage first. Drawing tab 0 as selected does not
 * call the delegate.
 */
#include "Classes/widgets/Tab.h"

#include "Classes/core/Fonts.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/RedDot.h"

using namespace engine;

namespace {

// Indexed by tab, so each table needs as many entries as the bar that uses it has tabs.
constexpr float kThreeTabsX[] = {120, 320, 520};
constexpr float kFourTabsX[] = {90, 246, 396, 550};
constexpr float kTitleY = 30;
constexpr int kRedDotTag = 126;
constexpr float kTitleWordsSize = 26;

} // namespace

bool Tab::init(TabDelegate* listener, std::vector<TabTitle> tabTitles)
{
    // A fourth tab without a title makes a bar of three.
    if (tabTitles.size() == 4 && !(tabTitles.back().picture && *tabTitles.back().picture))
        tabTitles.pop_back();
    if (tabTitles.size() != 3 && tabTitles.size() != 4)
        return false;
    delegate = listener;
    titles = std::move(tabTitles);
    setPictureOrRoom(*this, "instance/tabBg.png");
    return true;
}

// showItems comes last because it uses the label and button that buildTitle creates.
void Tab::onEnter()
{
    Sprite::onEnter();
    buildTabs();
    place(Sprite::create("instance/redLine.png"), {.at = {320, 0}, .anchor = Anchor::Top});
    buildTitle();
    showItems(true, "");
}

void Tab::buildTabs()
{
    const float* xs = titles.size() == 4 ? kFourTabsX : kThreeTabsX;
    for (int index = 0; index < std::ssize(titles); ++index) {
        // The tag is the index that touchEvent reports, showTab and getTabRect search by, and
        // setIndexRedIcon uses to pick its entry.
        ImageView* tab = place(ImageView::create(tabPicture(index == 0)),
                               {.at = {xs[index], 0}, .anchor = Anchor::Bottom, .tag = index});
        tab->onTap({this, &Tab::touchEvent});
        const Vec2 titleAt = tab->getCentre() - Vec2{0, 2};
        // place gives null when the picture could not be loaded, and the words then take the same
        // spot.
        if (!tab->place(Sprite::create(titles[index].picture), {.at = titleAt}))
            tab->place(page::rimmedWords(titles[index].words, kTitleWordsSize, kWhite), {.at = titleAt});
        tabs.push_back(tab);
    }
}

void Tab::buildTitle()
{
    titleLabel = place(Label::create("", font::trebuchet(32, kBlack)), {.at = {18, kTitleY}, .anchor = Anchor::Left});
    backButton = page::placeButton(*this, {"instance/fh01.png", "instance/fh02.png", "返回"}, {.at = {586, kTitleY}});
    // The tabs return before the delegate hears of it, so whatever backAction does to the bar has
    // the last word.
    backButton->onTap([this] {
        showItems(true, "");
        if (delegate)
            delegate->backAction();
    });
}

const char* Tab::tabPicture(bool selected) const
{
    if (titles.size() == 4)
        return selected ? "instance/tab3.png" : "instance/tab4.png";
    return selected ? "instance/tab1.png" : "instance/tab2.png";
}

// Redraws all the tabs, so exactly one looks selected, then reports the tap. A tap on the selected
// tab is reported again.
void Tab::touchEvent(Widget* sender)
{
    for (ImageView* tab : tabs)
        tab->setPicture(tabPicture(tab == sender));
    if (delegate)
        delegate->tabAction(sender->getTag());
}

// An index without a tab does nothing, as does a call before the tabs are built.
void Tab::showTab(int index)
{
    if (auto* tab = getChildByTag<ImageView>(index))
        touchEvent(tab);
}

void Tab::showItems(bool show, std::string title)
{
    for (ImageView* tab : tabs) {
        tab->setVisible(show);
        tab->setEnabled(show);
    }
    backButton->setVisible(!show);
    backButton->setEnabled(!show);
    titleLabel->setVisible(!show);
    titleLabel->setText(show ? "" : std::move(title));
}

// The tab's box is in the bar's own coordinates; the bar's transform carries it into those of the
// parent.
Rect Tab::getTabRect(int index) const
{
    const auto* tab = getChildByTag<ImageView>(index);
    return tab ? getTransform().bounds(tab->getBoundingBox()) : Rect{};
}

void Tab::setIndexRedIcon()
{
    const DataCenter& store = *DataCenter::getInstance();
    // One entry for each possible tag, 0 to 3; a bar of three never reads the last.
    const bool due[] = {false, store.canExchangeFrags(), store.canEvolveShoes(), false};
    for (ImageView* tab : tabs)
        setRedDot(*tab, due[tab->getTag()], kRedDotTag);
}
