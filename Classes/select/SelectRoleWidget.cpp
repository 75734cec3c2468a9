#include "Classes/select/SelectRoleWidget.h"

#include "Classes/core/Core.h"

using namespace engine;

void SelectRoleWidget::init(RoleCard* card)
{
    PickerWidget::init(card);
    roleCard = card;
    // The frame gives the cell its size at once; in a list the rest waits until the cell comes near the screen.
    setQualityFrame(roleCard->card_quality);
    buildWhenSeen({this, &SelectRoleWidget::show});
}

void SelectRoleWidget::onEnter()
{
    PickerWidget::onEnter();
    observe("oneRoleChange", &SelectRoleWidget::refresh);
}

void SelectRoleWidget::show()
{
    addPlayerBackground(roleCard->card_quality);
    log("data->card_ico=%s", roleCard->card_ico.c_str());
    addPortrait(roleCard->card_ico);
    levelLabel = icon::addLevel(*this, roleCard->card_level, 38);
    showStars();
    addName(roleCard->card_name, 24);
    nameLabel->setVisible(!nameHidden);
    if (roleCard->isInTeam())
        inTeamMark = icon::addMark(*this, "package/inTeam.png");
    showInTeam(inTeamShown);
    addCheckMark(2);
    addFocusFrame();
}

void SelectRoleWidget::showStars()
{
    for (Sprite* star : stars)
        star->removeFromParent();
    stars = icon::addStars(*this, roleCard->star);
}

void SelectRoleWidget::disableFocusAndHiddenName()
{
    nameHidden = true;
    if (nameLabel)
        nameLabel->setVisible(false);
    disableFocus();
}

void SelectRoleWidget::showInTeam(bool shown)
{
    inTeamShown = shown;
    if (inTeamMark)
        inTeamMark->setVisible(shown);
}

void SelectRoleWidget::refresh(Object* changed)
{
    log("SelectRoleWidget::refresh");
    const auto* card = as<RoleCard>(changed);
    if (!card || card->id != roleCard->id)
        return;
    roleCard->card_level = card->card_level;
    roleCard->star = card->star;
    if (!isBuilt())
        return;
    levelLabel->setText(std::to_string(roleCard->card_level));
    showStars();
}
