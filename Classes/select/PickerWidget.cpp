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

void PickerWidget::addFocusFrame()
{
    focusFrame =
        place(Sprite::create("replace/select.png"), {.at = getCentre() - Vec2{0, 15}, .order = -3, .hidden = true});
}
