#include "Classes/select/SelectRoleWidget.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"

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
    // Only a cell that shows its card follows it, so that a long list observes a screenful of cards.
    if (isBuilt())
        observe("oneRoleChange", &SelectRoleWidget::refresh);
}

void SelectRoleWidget::show()
{
    // The card may have changed while the cell was waiting to be built.
    if (const RoleCard* current = DataCenter::getInstance()->getRoleById(roleCard->id); current && current != roleCard)
        takeProgress(*current);
    observe("oneRoleChange", &SelectRoleWidget::refresh);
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

void SelectRoleWidget::takeProgress(const RoleCard& card)
{
    roleCard->card_level = card.card_level;
    roleCard->star = card.star;
}

void SelectRoleWidget::refresh(Object* changed)
{
    log("SelectRoleWidget::refresh");
    const auto* card = as<RoleCard>(changed);
    if (!card || card->id != roleCard->id)
        return;
    takeProgress(*card);
    levelLabel->setText(std::to_string(roleCard->card_level));
    showStars();
}
