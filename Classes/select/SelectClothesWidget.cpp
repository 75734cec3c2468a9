/*
 * Draws a clothes card, or an outlined slot when the record is null. The frame comes first, the
 * rest in show.
 */
#include "Classes/select/SelectClothesWidget.h"

#include "Classes/data/DataCenter.h"

using namespace engine;

void SelectClothesWidget::showFrame()
{
    if (const ClothesCard* card = getData())
        setQualityFrame(card->card_quality);
    else
        setEmptyFrame();
}

void SelectClothesWidget::show()
{
    frames::addSheet(icon::kSheet);
    const ClothesCard* card = getData();
    if (card)
        showCard(*card);
    else
        showEmptySlot();
    // An empty slot gets a name label too, because setFocused recolours it without checking.
    addNameWithPlate(card ? card->name : "");
    addCheckMark(2);
    addFocusFrame();
}

void SelectClothesWidget::showCard(const ClothesCard& card)
{
    addItemBackground(card.card_quality);
    addClothes(card.getKind(), card.pic);
    icon::addLevel(*this, card.level, kLevelRightOfCentre);
    icon::addStars(*this, card.star);
    // The mark exists only if somebody wears the card at the time the cell is drawn.
    if (DataCenter::getInstance()->getWearerId(&card) != 0)
        onMark = icon::addMark(*this, "package/onCard.png");
    // Applies a setting made before the mark existed.
    setShowOnStatus(showOnStatus);
}

void SelectClothesWidget::showEmptySlot()
{
    addInside(Sprite::create("team/none_bg.png"));
    // With no kind set, the slot shows its background alone.
    if (slotKind == CardKind::Shirt)
        addPlaceholder(*this, "team/none_shirt.png");
    else if (slotKind == CardKind::Shorts)
        addPlaceholder(*this, "team/none_shorts.png");
}

void SelectClothesWidget::setShowOnStatus(bool shown)
{
    showOnStatus = shown;
    if (onMark)
        onMark->setVisible(shown);
}
