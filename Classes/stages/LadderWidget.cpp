/*
 * Draws one place of the ladder, held by a player or vacant. init only keeps the record and sets
 * the background; show builds the contents once the row nears the screen. The button, made in
 * show, passes the opponent on to the handler from setTouchCallback.
 */
#include "Classes/stages/LadderWidget.h"

#include "Classes/stages/ArenaParts.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;
using namespace stages;

namespace {

BaseIcon* vacantAvatar()
{
    BaseIcon* icon = BaseIcon::create();
    icon->setIcon(arena::kVacantFace);
    return icon;
}

} // namespace

void LadderWidget::init(ArenaListItem* shown)
{
    opponent = shown;
    setPicture("ladder/itemBg.png");
}

void LadderWidget::onEnter()
{
    ImageView::onEnter();
    // A long ladder builds the rows near the screen only.
    buildWhenSeen({this, &LadderWidget::show});
}

void LadderWidget::show()
{
    constexpr float kUpperLine = 82;
    constexpr float kLowerLine = 40;
    constexpr TextStyle kValueStyle = font::trebuchet(28, {19, 19, 19});
    // A user id of 0 marks a vacant place: it gets the empty face, no attack or defence, a blank
    // name and the button to take the place.
    const bool occupied = opponent->userid != 0;

    place(occupied ? arena::avatar(*opponent) : vacantAvatar(), {.at = {60, 60}});
    place(text(format("排名:%d", opponent->no), 30, kInk), {.at = {132, kUpperLine}, .anchor = Anchor::Left});
    if (occupied) {
        arena::addValue(*this, arena::kAttackIcon, {340, kUpperLine}, opponent->base_attack, kValueStyle);
        arena::addValue(*this, arena::kDefenceIcon, {474, kUpperLine}, opponent->base_append, kValueStyle);
    }
    place(arena::vipBadge(opponent->vip_level, 0.8f), {.at = {128, kLowerLine}, .anchor = Anchor::Left});
    place(text(occupied ? opponent->nickname : "", 28, {119, 6, 15}),
          {.at = {250, kLowerLine}, .anchor = Anchor::Left});

    constexpr ButtonPictures kChallenge{"ladder/btn_challenge.png", "ladder/btn_challenge_f.png", "挑战"};
    constexpr ButtonPictures kTakePlace{"ladder/btn_place.png", "ladder/btn_place_f.png", "占位"};
    button = page::placeButton(*this, occupied ? kChallenge : kTakePlace, {.at = {514, kLowerLine}});
    button->setZoomsWhenPressed(true);
    // The handler receives just the button, so the opponent travels with it.
    button->setUserObject(opponent);
    // The handler may have been set before the row was built; otherwise setTouchCallback attaches
    // it later.
    if (challenge)
        button->onTap(challenge);
}

void LadderWidget::setTouchCallback(Callback<Widget*> handler)
{
    // Kept for a button that does not exist yet. Below, the member is passed on, because handler
    // has been moved from.
    challenge = std::move(handler);
    if (button)
        button->onTap(challenge);
}
