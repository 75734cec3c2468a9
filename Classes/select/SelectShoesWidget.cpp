/*
 * Draws the shoes cell in one of two forms, depending on whether it has a record: a pair with
 * grade, name and count, or a slot with a placeholder.
 */
#include "Classes/select/SelectShoesWidget.h"

#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/Quality.h"

using namespace engine;

void SelectShoesWidget::showFrame()
{
    if (const Shoes* shoes = getData())
        setQualityFrame(quality::ofShoeGrade(shoes->grade));
    else
        setEmptyFrame();
}

void SelectShoesWidget::show()
{
    if (const Shoes* shoes = getData())
        showShoes(*shoes);
    else
        showEmptySlot();
    addCheckMark(0);
    addFocusFrame();
}

void SelectShoesWidget::showShoes(const Shoes& shoes)
{
    addItemBackground(quality::ofShoeGrade(shoes.grade));
    addShoes(shoes);
    icon::addLevel(*this, shoes.grade, kLevelRightOfCentre);
    addNameWithPlate(shoes.name);
    countBadge = addCountBadge(shoes.count);
    // Applies a choice made before the badge existed; until then setShowCount can only store the
    // flag.
    setShowCount(showCount);
}

void SelectShoesWidget::showEmptySlot()
{
    addItemBackground(quality::kOrange);
    addPlaceholder(*addInside(spriteOrBlank("team/none_bg.png")), "team/none_shoes.png");
    addNameWithPlate("");
}

void SelectShoesWidget::setShowCount(bool shown)
{
    showCount = shown;
    // An empty slot gets no badge, so there the flag is stored without effect.
    if (countBadge)
        countBadge->setVisible(shown);
}
