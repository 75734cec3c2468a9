/*
 * Draws a bar, a fill cropped to the percentage and a knob, all centred on the widget's height.
 * The pieces are not children: draw places each one anew every time, so setPercent only has to
 * store the number. A missing sprite is skipped.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

Slider* Slider::create(std::string_view bar, std::string_view fill, std::string_view knob)
{
    auto* slider = engine::create<Slider>();
    slider->barSprite = Sprite::create(bar);
    slider->fillSprite = Sprite::create(fill);
    slider->knobSprite = Sprite::create(knob);
    if (slider->fillSprite) {
        // The full size is kept because draw crops the fill and computes each width from the
        // whole.
        slider->fullFill = slider->fillSprite->getContentSize();
        slider->fillSprite->setAnchor(Anchor::Left);
    }
    slider->setContentSize(slider->barSprite ? slider->barSprite->getContentSize() : slider->fullFill);
    return slider;
}

void Slider::setPercent(int value)
{
    percent = std::clamp(value, 0, 100);
}

std::string Slider::getShownPicture() const
{
    return barSprite ? barSprite->getShownPicture() : std::string();
}

Rect Slider::getDrawnArea() const
{
    Rect area = Rect{{}, getContentSize()}.united(Rect::around(getCentre(), fullFill));
    if (barSprite)
        area = area.united(Rect::around(getCentre(), barSprite->getContentSize()));
    // The knob is counted at both ends, so the area is the same for each percentage.
    if (knobSprite)
        for (const float x : {0.0f, getWidth()})
            area = area.united(Rect::around({x, getCentre().y}, knobSprite->getContentSize()));
    return area;
}

void Slider::draw(Renderer& renderer, const Affine& toWorld)
{
    const float share = static_cast<float>(percent) / 100;
    const Vec2 centre = getCentre();
    if (barSprite) {
        barSprite->setPosition(centre);
        drawPiece(*barSprite, renderer, toWorld);
    }
    if (fillSprite && percent > 0) {
        // At 25 percent, a fill 200 wide is cropped to 50, and its left anchor keeps the left edge
        // in place.
        fillSprite->setCrop({{}, {fullFill.width * share, fullFill.height}});
        fillSprite->setPosition({centre.x - fullFill.width / 2, centre.y});
        drawPiece(*fillSprite, renderer, toWorld);
    }
    if (knobSprite) {
        knobSprite->setPosition({getWidth() * share, centre.y});
        drawPiece(*knobSprite, renderer, toWorld);
    }
}

} // namespace engine
