#include "Classes/select/PickerWidget.h"

#include "Classes/core/Core.h"
#include "Classes/data/Quality.h"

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
    nameLabel->setColor(focused ? kWhite : kNameColor);
}

void PickerWidget::disableFocus()
{
    focusEnabled = false;
    if (focusFrame)
        focusFrame->setVisible(false);
}

void PickerWidget::setQualityFrame(int quality)
{
    // A cell without a frame would have no size, and could not be tapped.
    setPicture(
        format("icon/middle/%s01.png", quality::frameCode(quality::isValid(quality) ? quality : quality::kGreen)));
}

BitmapLabel* PickerWidget::addLevel(std::string level, float rightOfCentre)
{
    return place(BitmapLabel::create(font::kNumbers, std::move(level)),
                 {.at = getCentre() + Vec2{rightOfCentre, 42}, .scale = 10 / 13.f});
}

Sprite* PickerWidget::addBadge(std::string_view picture)
{
    return place(Sprite::create(picture), {.at = getCentre() + Vec2{18, -18}, .order = 2});
}

void PickerWidget::addCheckMark(int order)
{
    checkMark = place(Sprite::create("package/check.png"),
                      {.at = {getWidth(), 0}, .anchor = Anchor::BottomRight, .order = order, .hidden = true});
}

void PickerWidget::addFocusFrame()
{
    focusFrame =
        place(Sprite::create("replace/select.png"), {.at = getCentre() - Vec2{0, 15}, .order = -3, .hidden = true});
}

std::vector<Sprite*> PickerWidget::addStars(int count)
{
    std::vector<Sprite*> stars;
    for (int i = 0; i < std::min(count, 10); ++i) {
        Sprite* star = Sprite::create("package/star.png");
        const float pitch = star->getWidth() + 2;
        stars.push_back(
            place(star, {.at = getCentre() + Vec2{i * pitch - (count * pitch - 2) / 2, -40}, .anchor = Anchor::Left}));
    }
    return stars;
}
