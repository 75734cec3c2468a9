/*
 * Lines items up end to end in the scroll view's container. Changes only mark the list through
 * layOutSoon, and finishLayout later does the work, so adding many items costs one layout. Each
 * item is held both in items and as a child; onContentRemoved drops the entry when the child goes.
 */
#include "engine/ui/ListView.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

/// The share of the spare room across the list that lies before a row.
float shareBefore(Gravity gravity)
{
    return gravity == Gravity::Start ? 0 : gravity == Gravity::Centre ? 0.5f : 1;
}

} // namespace

ListView* ListView::create(Size size, Direction direction)
{
    auto* list = engine::create<ListView>();
    list->setDirection(direction);
    list->setContentSize(size);
    return list;
}

void ListView::addItem(Widget* item)
{
    if (!item)
        return;
    // Leaving the old parent first also drops an entry this list already has, so an item added
    // again moves to the end.
    item->removeFromParent();
    items.emplace_back(item);
    addChild(item);
    layOutSoon();
}

void ListView::removeItem(int index)
{
    if (Widget* item = getItem(index))
        item->removeFromParent();
}

void ListView::removeAllItems()
{
    // Emptied first, so that onContentRemoved finds nothing left to erase for the children that
    // go.
    items.clear();
    ScrollView::removeAllChildren();
    layOutSoon();
}

Widget* ListView::getItem(int index) const
{
    return index >= 0 && index < std::ssize(items) ? items[index].get() : nullptr;
}

void ListView::setItemMargin(float value)
{
    itemMargin = value;
    layOutSoon();
}

void ListView::setItemGravity(Gravity value)
{
    itemGravity = value;
    layOutSoon();
}

void ListView::onEnter()
{
    ScrollView::onEnter();
    layOutSoon();
}

void ListView::onContentRemoved(Node& child)
{
    if (std::erase_if(items, [&](const Widget* item) { return item == &child; }) > 0)
        layOutSoon();
}

void ListView::layOutSoon()
{
    if (!std::exchange(needsLayout, true))
        director().layOutSoon(*this, {this, &ListView::finishLayout});
}

void ListView::finishLayout()
{
    // A direct call to layOut in the meantime has cleared the flag, and the request then does
    // nothing.
    if (needsLayout)
        layOut();
}

void ListView::layOut()
{
    needsLayout = false;
    // An item takes the room it is drawn in, so a scaled one takes its scaled size.
    float length = items.empty() ? 0 : -itemMargin;
    for (const Widget* item : items)
        length += lengthOf(item->getBoundingBox().size) + itemMargin;
    fitContainerTo(length);

    const Size room = getContainer()->getContentSize();
    const Gravity gravity = itemGravity.value_or(isVertical() ? Gravity::Start : Gravity::Centre);
    float filled = 0;
    for (Widget* item : items) {
        const Rect drawn = item->getBoundingBox();
        const float share = shareBefore(gravity);
        // y points up, so rows fill from the top: in a room of 170 those rows have their bottoms
        // at 120, 60 and 0. Across a horizontal list, Start is likewise the top, hence 1 - share.
        const Vec2 corner =
            isVertical() ? Vec2{(room.width - drawn.size.width) * share, room.height - filled - drawn.size.height}
                         : Vec2{filled, (room.height - drawn.size.height) * (1 - share)};
        // Keeps the distance from the drawn corner to the item's position, so any anchor or scale
        // lands right.
        item->setPosition(corner + (item->getPosition() - drawn.origin));
        filled += lengthOf(drawn.size) + itemMargin;
    }
    noteContentMoved();
}

void ListView::fitContainerTo(float length)
{
    // Must come before the container shrinks, while range and offset still tell where the list
    // stood. The next layout with items goes back there, within its own range: from 300 to 200 if
    // that is all there is.
    if (items.empty() && getRange() > 0)
        offsetToRestore = getOffset();
    setContainerSize(isVertical() ? Size{0, length} : Size{length, 0});
    if (!items.empty() && offsetToRestore)
        setOffset(std::clamp(*std::exchange(offsetToRestore, std::nullopt), 0.0f, getRange()));
}

} // namespace engine
