/*
 * Builds the strip on every entry and hands taps on to the FormationLayer that holds it. The
 * slot's index, kept as the widget's tag, links the tap, the focus and the scrolling.
 * loadListItems refills the row at entry and on "oneRoleChange"; a slot with a card is a RoleIcon
 * and a vacant or locked one is not, which is how the tap and the focus tell them apart.
 */
#include "Classes/team/TeamInfo.h"

#include "Classes/core/Core.h"
#include "Classes/team/ArrangeLayer.h"
#include "Classes/team/FormationLayer.h"
#include "Classes/team/TeamPositions.h"
#include "Classes/team/TeamTotals.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/RoleIcon.h"

using namespace engine;

namespace {

// offsetXOfIndex takes every slot to be this wide, so slots of another width would upset the
// scrolling.
constexpr int kSlotWidth = 108;
constexpr int kSlotGap = 10;
constexpr int kArrangeOrder = 5;

} // namespace

void TeamInfo::onEnter()
{
    Sprite::onEnter();
    observe("oneRoleChange", &TeamInfo::loadListItems);
    show();
}

void TeamInfo::show()
{
    // Entering again starts from nothing, so a second strip is not laid over the first. Both
    // member pointers are set anew before loadListItems uses them.
    removeAllChildren();
    totals = place(TeamTotals::create(), {.at = {0, 182}});
    // The words stand one above the other, as in the picture, to keep clear of the slots beside it.
    page::placeButton(*this, {"team/icon1.png", "team/icon1-1.png", "调\n整"}, {.at = {38, 98}})->onTap([this] {
        // Added to the parent, not to the strip, so that it lies over the strip's siblings of
        // lower order.
        getParent()->addChild(ArrangeLayer::create(), kArrangeOrder);
    });

    slotList = place(ListView::create({windowSize().width - 90, 122}, Direction::Horizontal), {.at = {70, 38}});
    slotList->setBounces(true);
    slotList->setItemMargin(kSlotGap);
    loadListItems();
}

void TeamInfo::loadListItems()
{
    slotList->removeAllItems();
    for (int index = 0; index < team::slotCount(); ++index) {
        RoleCard* card = team::cardAt(index);
        ImageView* slot = card ? RoleIcon::create(card) : team::buildVacantSlot(index);
        slot->setTag(index);
        slot->onTap({this, &TeamInfo::touchEvent});
        slotList->addItem(slot);
    }
    // TeamTotals listens only for attack and defence, so the count has to be renewed from here.
    totals->updateMemberCount();
}

void TeamInfo::touchEvent(Widget* slot)
{
    const int index = slot->getTag();
    if (!team::isOpen(index)) {
        team::explainLock(index);
        return;
    }
    // A card's slot is focused and then switched to. A vacant one is switched to without a change
    // of focus, and the choice of a player opens after the switch.
    const bool filled = as<RoleIcon>(slot) != nullptr;
    if (filled)
        focusIndex(index);
    auto* screen = as<FormationLayer>(getParent());
    screen->swith2Index(index);
    if (!filled)
        screen->openReplacementAt(index);
}

void TeamInfo::touchIndex(int index)
{
    if (Widget* slot = slotList->getItem(index))
        touchEvent(slot);
}

Rect TeamInfo::getRectOfIndex(int index)
{
    // After a refill the items may not have their positions yet, so they are laid out before the
    // box is read.
    slotList->layOut();
    const Widget* slot = slotList->getItem(index);
    return slot ? slot->getWorldBox() : Rect{};
}

float TeamInfo::offsetXOfIndex(int index)
{
    return static_cast<float>((kSlotGap + kSlotWidth) * index);
}

void TeamInfo::switchToIndex(int index)
{
    const Rect row = slotList->getContainer()->getBoundingBox();
    // A row without width would make the division below fail. Leaving here also leaves the focus
    // alone.
    if (index < 0 || row.size.width == 0)
        return;
    const float offset = offsetXOfIndex(index);
    const float shownAt = row.left() + offset;
    const float window = windowSize().width;
    if (shownAt < 0 || shownAt > window - kSlotWidth) {
        // In a row 1170 wide, slot 1 hidden at the left has offset 118 and gives about 10 percent.
        // From the right side a window's width is added, which can pass 100, hence the clamp. A
        // slot in view is not scrolled to.
        const float percent = (shownAt < 0 ? offset : window + offset) * 100 / row.size.width;
        slotList->scrollToPercent(std::clamp(percent, 0.f, 100.f), 0.5f, true);
    }
    focusIndex(index);
}

void TeamInfo::focusIndex(int index)
{
    // Every card's slot is set, so the old mark goes; the index of a vacant slot clears them all.
    for (RoleIcon* slot : slotList->getChildrenOf<RoleIcon>())
        slot->showFocus(slot->getTag() == index);
}
