/*
 * Draws the totals and one slot for each team position as children that refresh() removes and
 * builds again. A slot's tag is its index, which touchEvent reads to open that position or explain
 * its lock. A changed role card leads to a delayed refresh, and the guide hook points to the first
 * open position without a card.
 */
#include "Classes/team/FormationSprite.h"

#include "Classes/core/Core.h"
#include "Classes/home/MainLayer.h"
#include "Classes/select/SelectRoleWidget.h"
#include "Classes/team/TeamPositions.h"
#include "Classes/team/TeamTotals.h"
#include "Classes/widgets/GuideHooks.h"

using namespace engine;

namespace {

constexpr int kSlotsInRow = 5;
constexpr Vec2 kSlotPitch{118, 124};
constexpr float kSecondRowHeight = 120;

} // namespace

bool FormationSprite::init()
{
    // Five open positions are enough for two rows. This is decided once, together with the
    // background, and refresh() changes neither.
    twoRows = team::openCount() >= kSlotsInRow;
    if (twoRows)
        setPictureOrRoom(*this, "home/teamBg.png");
    else
        setPictureOrRoom(*this, "team/bg.png");
    return true;
}

void FormationSprite::onEnter()
{
    Sprite::onEnter();
    observe("oneRoleChange", &FormationSprite::cardRefresh);
    // Looks the slot up on every call, since refresh() replaces the slots; with no empty one the
    // box is empty.
    const auto where = [this] { return firstEmptySlot() ? firstEmptySlot()->getWorldBox() : Rect{}; };
    guide::hook(*this, {"emptyPosReq", "emptyPosRes", "emptyPos"}, where, {this, &FormationSprite::emptyPos},
                guide::Advance::Later);
    refresh();
}

void FormationSprite::refresh()
{
    removeAllChildren();
    const float raise = twoRows ? kSecondRowHeight : 0;
    place(TeamTotals::create(), {.at = {0, 182 + raise}});
    for (int index = 0; index < team::slotCount(); ++index) {
        // With two rows, index 7 is row 1, column 2, at x = 76 + 236 = 312 and y = 99 + 120 - 124
        // = 95. With one row the column is the index itself.
        const int row = twoRows ? index / kSlotsInRow : 0;
        const int column = index - row * kSlotsInRow;
        addSlot(index, {76 + column * kSlotPitch.x, 99 + raise - row * kSlotPitch.y});
    }
}

void FormationSprite::addSlot(int index, Vec2 at)
{
    Widget* slot = nullptr;
    if (RoleCard* card = team::cardAt(index)) {
        SelectRoleWidget* cell = SelectRoleWidget::create(card);
        cell->showInTeam(false);
        cell->disableFocusAndHiddenName();
        slot = cell;
    } else {
        slot = team::buildVacantSlot(index);
    }
    place(slot, {.at = at, .tag = index})->onTap({this, &FormationSprite::touchEvent});
}

void FormationSprite::cardRefresh(Object* changed)
{
    keptCard = changed;
    scheduleOnce(&FormationSprite::delayRefresh, 0.2f);
}

void FormationSprite::delayRefresh()
{
    // Only a role card that is in the team leads to a redraw.
    if (const auto* card = as<RoleCard>(keptCard); card && card->isInTeam())
        refresh();
    // Gives up the reference, so the board does not keep the card alive.
    keptCard = nullptr;
}

void FormationSprite::touchEvent(Widget* slot)
{
    const int index = slot->getTag();
    if (!team::isOpen(index)) {
        team::explainLock(index);
        return;
    }
    OSNative::closeWebview();
    MainLayer::current()->showTeamInfo(index);
}

Widget* FormationSprite::firstEmptySlot() const
{
    // Stops at the open positions, so a locked slot is never offered as empty.
    for (int index = 0; index < team::openCount(); ++index)
        if (auto* slot = getChildByTag<Widget>(index); slot && !team::cardAt(index))
            return slot;
    return nullptr;
}

void FormationSprite::emptyPos()
{
    if (Widget* slot = firstEmptySlot()) {
        touchEvent(slot);
        // Moves the guide on only when there was a slot to open, and after the tap has been
        // handled.
        guide::advance();
    }
}
