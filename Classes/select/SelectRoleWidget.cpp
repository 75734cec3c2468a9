#include "Classes/select/SelectRoleWidget.h"

#include "Classes/core/Core.h"

using namespace engine;

void SelectRoleWidget::init(RoleCard* card)
{
    PickerWidget::init(card);
    roleCard = card;
    show();
}

void SelectRoleWidget::onEnter()
{
    PickerWidget::onEnter();
    observe("oneRoleChange", &SelectRoleWidget::refresh);
}

void SelectRoleWidget::show()
{
    setQualityFrame(roleCard->card_quality);
    addPlayerBackground(roleCard->card_quality);
    log("data->card_ico=%s", roleCard->card_ico.c_str());
    addPortrait(roleCard->card_ico);
    levelLabel = icon::addLevel(*this, roleCard->card_level, 38);
    showStars();
    addName(roleCard->card_name, 24);
    if (roleCard->isInTeam())
        inTeamMark = icon::addMark(*this, "package/inTeam.png");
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
    nameLabel->setVisible(false);
    disableFocus();
}

void SelectRoleWidget::showInTeam(bool shown)
{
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
    levelLabel->setText(std::to_string(roleCard->card_level));
    showStars();
}
