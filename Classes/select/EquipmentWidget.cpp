/*
 * Splits a cell into a frame set on entry and a deferred show, both supplied by subclasses.
 */
#include "Classes/select/EquipmentWidget.h"

using namespace engine;

void EquipmentWidget::onEnter()
{
    PickerWidget::onEnter();
    showFrame();
    buildWhenSeen({this, &EquipmentWidget::show});
}

// May be called before the name exists: the choice is stored, and addNameWithPlate applies it
// later.
void EquipmentWidget::setShowNameBg(bool shown)
{
    showNameBg = shown;
    if (!nameBg)
        return;
    nameBg->setVisible(shown);
    nameLabel->setColor(shown ? kWhite : icon::kNameColor);
}

void EquipmentWidget::addNameWithPlate(std::string name)
{
    addName(std::move(name), 24);
    nameBg = nameLabel->place(Sprite::create("act_holiday/nameBg.png"), {.at = nameLabel->getCentre(), .order = -1});
    setShowNameBg(showNameBg);
}

void EquipmentWidget::addPlaceholder(Node& parent, std::string_view picture)
{
    // Two quick pulses follow each second of rest. Returning with scaleTo keeps the growth from
    // adding up.
    if (Sprite* placeholder = parent.place(Sprite::create(picture), {.at = parent.getCentre()}))
        placeholder->run(forever(
            sequence(delay(1), scaleBy(0.2f, 1.2f), scaleTo(0.15f, 1), scaleBy(0.15f, 1.2f), scaleTo(0.12f, 1))));
}
