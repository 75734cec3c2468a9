/*
 * Splits a comma-separated item string and has icon::addPrizes() fill a horizontal list, 220 high,
 * with the pieces, `margin` apart.
 */
#include "Classes/shop/ItemStrip.h"

#include "Classes/widgets/IconParts.h"
#include "engine/base/Strings.h"

using namespace engine;

ListView* buildItemStrip(std::string_view packedItems, float width, float margin)
{
    constexpr float kHeight = 220;
    ListView* strip = ListView::create({width, kHeight}, Direction::Horizontal);
    strip->setItemMargin(margin);
    icon::addPrizes(*strip, split(packedItems, ','));
    return strip;
}
