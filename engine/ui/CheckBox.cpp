/*
 * Flips a flag when a touch ends on it and draws the mark over the box while the flag is set; its
 * size comes from the box's picture at creation.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

CheckBox* CheckBox::create(std::string_view box, std::string_view mark)
{
    auto* checkBox = engine::create<CheckBox>();
    checkBox->boxPicture.load(box);
    checkBox->markPicture.load(mark);
    checkBox->setContentSize(checkBox->boxPicture.chooseSize({}));
    checkBox->setTouchEnabled(true);
    return checkBox;
}

void CheckBox::react(TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    // Flipped before the handler runs, so isChecked already agrees with the value passed.
    checked = !checked;
    changeHandler(this, checked);
}

Rect CheckBox::getDrawnArea() const
{
    Rect area{{}, getContentSize()};
    // The mark counts even while unchecked, so a tap leaves the area as it is.
    for (const Picture* picture : {&boxPicture, &markPicture})
        area = area.united(Rect::around(getCentre(), picture->chooseSize(getContentSize())));
    return area;
}

void CheckBox::draw(Renderer& renderer, const Affine& toWorld)
{
    drawPiece(boxPicture.fittedTo(getContentSize()), renderer, toWorld);
    if (checked)
        drawPiece(markPicture.fittedTo(getContentSize()), renderer, toWorld);
}

} // namespace engine
