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
    checked = !checked;
    changeHandler(this, checked);
}

void CheckBox::draw(Renderer& renderer, const Affine& toWorld)
{
    drawPiece(boxPicture.fittedTo(getContentSize()), renderer, toWorld);
    if (checked)
        drawPiece(markPicture.fittedTo(getContentSize()), renderer, toWorld);
}

} // namespace engine
