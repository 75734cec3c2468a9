/*
 * Builds the whole icon once, during init, by stacking frame, background, portrait, level, stars
 * and name from the card. The marks are laid on top and later only switched on and off, so a
 * change to the card needs a new icon.
 */
#include "Classes/widgets/RoleIcon.h"

#include "Classes/widgets/IconParts.h"

using namespace engine;

void RoleIcon::init(RoleCard* shown)
{
    card = shown;
    show();
}

void RoleIcon::show()
{
    setPicture(icon::framePicture(card->card_quality, true));
    place(Sprite::create(icon::playerBackground(card->card_quality)), {.at = getCentre(), .order = icon::kInsideOrder});
    place(icon::portrait(card->card_ico), {.at = getCentre(), .order = icon::kInsideOrder});
    icon::addLevel(*this, card->card_level, 38);
    icon::addStars(*this, card->star);
    nameLabel = icon::addName(*this, card->card_name, 24);
    // Membership is tested only here; for other cards inTeamMark stays null and showInTeam does
    // nothing.
    if (card->isInTeam())
        inTeamMark = icon::addMark(*this, "package/inTeam.png");
    checkMark = icon::addCheckMark(*this, 2);
    focusMark = place(Sprite::create("icon/middle/focus.png"), {.at = getCentre(), .hidden = true});
    showName(false);
    showInTeam(false);
}

void RoleIcon::showInTeam(bool shown)
{
    if (inTeamMark)
        inTeamMark->setVisible(shown);
}
