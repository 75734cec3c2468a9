/*
 * Shows a scrolling row of page icons and keeps one of them in focus. A tap reports the icon's key
 * to the delegate and moves the focus; a page turn arrives through setIndex, which does the same
 * with a sound. Both end in focus(), which switches the lights and scrolls the icon into view. The
 * icons are built in onEnter, so a new index can be set only after that.
 */
#include "Classes/shop/TopBar.h"

#include "Classes/core/Core.h"
#include "Classes/shop/Activity.h"
#include "Classes/shop/ShopFrame.h"
#include "Classes/widgets/RedDot.h"

using namespace engine;

namespace {

constexpr float kSideMargin = 36;
constexpr float kListHeight = 130;
constexpr float kIconWidth = 110;
/// Four characters across an icon.
constexpr float kIconWordsSize = 24;
constexpr float kIconMargin = 16;
/// The strip's centre lies this far below the ticker, so that it reaches up to it.
constexpr float kBelowTicker = 68;

// Tags of the children within an icon; the icon's own tag is its index.
constexpr int kRedDotTag = 238;
constexpr int kRingTag = 239;
constexpr int kGlowTag = 240;

} // namespace

void TopBar::init(std::vector<std::string> pageKeys)
{
    keys = std::move(pageKeys);
    setPicture("act_level/topbg.png");
    // Without its picture the strip keeps the room its list and arrows are placed in: the screen's width, and from
    // the ticker down.
    setContentSize({windowSize().width, 2 * kBelowTicker});
}

void TopBar::onEnter()
{
    ImageView::onEnter();
    observe("activityRedIconStatus", &TopBar::setRedIcons);
    show();
}

void TopBar::show()
{
    // The strip is 136 high and the list 130, so y is (136 - 130 - 10) / 2 - 1 = -3.
    icons = place(ListView::create({windowSize().width - 2 * kSideMargin, kListHeight}, Direction::Horizontal),
                  {.at = {kSideMargin, (getHeight() - kListHeight - 10) / 2 - 1}});
    icons->setBounces(true);
    icons->setItemMargin(kIconMargin);
    for (int index = 0; const std::string& key : keys)
        addIcon(key, index++);

    place(Sprite::create("act_level/left.png"), {.at = {14, getHeight() / 2}});
    place(Sprite::create("act_level/right.png"), {.at = {getWidth() - 14, getHeight() / 2}});
    setRedIcons();
}

void TopBar::addIcon(const std::string& key, int index)
{
    const std::string picture = format("%s/icon.png", key.c_str());
    ImageView* icon = ImageView::create(picture);
    // The width that keeping the focus in view reckons with, where the icon's picture is missing.
    icon->setContentSize({kIconWidth, kIconWidth});
    if (const Activity* activity = Activity::withPageKey(key))
        page::wordsWithoutPicture(*icon, picture.c_str(), activity->name, kIconWordsSize);
    icon->setTag(index);
    icon->onTap({this, &TopBar::touchEvent});
    icons->addItem(icon);

    // Each icon gets its glow and ring from the start, hidden unless focused. focus() looks both
    // up by tag without a null check, so neither may be left out.
    const bool hidden = index != focusIndex;
    icon->place(ImageView::create("act_newbie/focus.png"),
                {.at = icon->getCentre() + Vec2{0, 1}, .order = -2, .tag = kGlowTag, .hidden = hidden});
    shop::addRing(*icon, {.order = 1, .tag = kRingTag, .hidden = hidden});
}

void TopBar::touchEvent(Widget* icon)
{
    if (delegate)
        delegate->itemClick(keys[icon->getTag()]);
    // Before the page has turned, so that the turn makes no sound.
    focus(icon->getTag());
}

void TopBar::setIndex(int index)
{
    // After a tap the focus is already here, so the page turn that follows ends at this line.
    if (index == focusIndex)
        return;
    CommonUtil::playEffect("sound/nextPage.wav");
    focus(index);
}

void TopBar::focus(int index)
{
    focusIndex = index;
    for (const Widget* icon : icons->getItems()) {
        for (const int tag : {kGlowTag, kRingTag})
            icon->getChildByTag(tag)->setVisible(icon->getTag() == index);
    }
    checkScroll();
}

void TopBar::checkScroll()
{
    const float screenWidth = windowSize().width;
    const Layout* row = icons->getContainer();
    // Icons stand 110 + 16 = 126 apart. In a window 640 wide, with the row's left edge at 0, icon
    // 3 begins at 378 and stays put, as the limit is 640 - 36 - 110 = 494; icon 4 begins at 504
    // and makes the row scroll.
    const float offset = static_cast<float>(focusIndex) * (kIconMargin + kIconWidth);
    const float x = row->getBoundingBox().left() + offset;
    if (x >= kSideMargin && x <= screenWidth - kSideMargin - kIconWidth)
        return;

    const float goal = x < kSideMargin ? offset : screenWidth + offset;
    icons->scrollToPercent(std::clamp(goal * 100 / row->getWidth(), 0.f, 100.f), 0.3f, true);
}

void TopBar::setRedIcons()
{
    for (Widget* icon : icons->getItems()) {
        // A key without an activity gets no dot.
        const Activity* activity = Activity::withPageKey(keys[icon->getTag()]);
        setRedDot(*icon, activity && activity->hasReward(), kRedDotTag, 2);
    }
}

Rect TopBar::getLevelRect() const
{
    const auto key = std::ranges::find(keys, Activity::kLevelRewards);
    if (!icons || key == keys.end())
        return {};
    // Positions are read right below, so the row must be laid out first.
    icons->layOut();
    const Widget* icon = icons->getItem(static_cast<int>(key - keys.begin()));
    // Adds the icon's place in the row, the row's place in the strip and the strip's place in its
    // parent. The strip's centre is taken off because its position marks its middle, not its lower
    // left corner.
    return Rect::around(icon->getPosition() + icons->getPosition() + getPosition() - getCentre(),
                        icon->getContentSize());
}
