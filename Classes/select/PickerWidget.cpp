/*
 * Keeps the check and focus states apart from the sprites that show them, so either may change
 * before the sprites are built.
 */
#include "Classes/select/PickerWidget.h"

#include "Classes/core/Core.h"

using namespace engine;

void PickerWidget::setChecked(bool checked)
{
    CommonUtil::playEffect("sound/select.wav");
    checkState = checked;
    if (checkMark)
        checkMark->setVisible(checked);
}

void PickerWidget::setFocused(bool focused)
{
    // The new state is stored even when nothing is drawn, so a cell whose focus display is off
    // still knows it has the focus.
    if (std::exchange(focusState, focused) == focused || !focusEnabled || !focusFrame)
        return;
    focusFrame->setVisible(focused);
    nameLabel->setColor(focused ? kWhite : icon::kNameColor);
}

void PickerWidget::disableFocus()
{
    focusEnabled = false;
    if (focusFrame)
        focusFrame->setVisible(false);
}

void PickerWidget::addCheckMark(int order)
{
    checkMark = icon::addCheckMark(*this, order);
    if (checkMark)
        checkMark->setVisible(checkState);
}

// Add the name first: later focus changes recolour its label.
void PickerWidget::addFocusFrame()
{
    focusFrame =
        place(Sprite::create("replace/select.png"), {.at = getCentre() - Vec2{0, 15}, .order = -3, .hidden = true});
    if (focusFrame && focusState && focusEnabled) {
        focusFrame->setVisible(true);
        if (nameLabel)
            nameLabel->setColor(kWhite);
    }
}
