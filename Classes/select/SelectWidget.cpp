/*
 * Holds those cell parts that need the full shoe type or the icon helpers.
 */
#include "Classes/select/SelectWidget.h"

#include "Classes/core/Core.h"
#include "Classes/data/Card.h"
#include "Classes/data/Shoes.h"

using namespace engine;

Sprite* SelectWidget::addClothes(CardKind kind, const std::string& pictureCode)
{
    return addInside(icon::clothes(kind, pictureCode));
}

void SelectWidget::addShoes(const Shoes& shoes)
{
    // The sheet has to be loaded first, because the next line looks up its frame by name.
    frames::addSheet(icon::kSheet);
    addInside(Sprite::createWithFrame(format("shoes/%s.png", shoes.pictureCode().c_str())));
}

Sprite* SelectWidget::addCountBadge(int count)
{
    return icon::addCountBadge(*this, count);
}
