/*
 * Supplies the parts from which the large faces are put together. Parts passed through detail are
 * remembered and hidden together; the experience bar is one of them, and is also kept by itself so
 * that hiddenBar can hide it alone. Those are plain pointers, so a remembered part must live as
 * long as the face may be asked to hide it.
 */
#include "Classes/widgets/CardFace.h"

#include "Classes/data/DataCenter.h"
#include "Classes/data/Quality.h"
#include "Classes/widgets/ProgressBar.h"
#include "engine/base/Strings.h"

using namespace engine;

void CardFace::setOpacity(int opacity)
{
    ImageView::setOpacity(opacity);
    for (Node* child : getChildren())
        child->setOpacity(opacity);
}

void CardFace::hiddenDetail()
{
    for (Node* part : details)
        part->setVisible(false);
}

void CardFace::hiddenBar()
{
    if (expBar)
        expBar->setVisible(false);
}

int CardFace::shownQuality(int quality)
{
    return quality::isValid(quality) ? quality : quality::kGreen;
}

void CardFace::setBackground(int quality)
{
    setPicture(format("detail/cardBg_%s.png", quality::cardCode(shownQuality(quality))));
}

void CardFace::addFront(int quality, int order)
{
    place(ImageView::create(format("detail/cardFront_%s.png", quality::cardCode(shownQuality(quality)))),
          {.at = getCentre(), .order = order});
}

void CardFace::addStars(int count)
{
    // The row for a count is count minus one, each centred on x 256: two stars stand at 242 and
    // 270.
    constexpr float kRows[3][3] = {{256}, {242, 270}, {226, 256, 286}};
    // More than three stars are drawn as three. Zero or less skips the loop, so the table is not
    // read at a negative row.
    count = std::min(count, 3);
    for (int i = 0; i < count; ++i)
        place(Sprite::create("detail/x.png"), {.at = {kRows[count - 1][i], 394}, .order = 3});
}

void CardFace::addExpBar(const Card& card)
{
    // A card without an id is one that the server described for display.
    const bool owned = card.id != 0;
    // A display card gets a full bar without words.
    const int percent = owned ? DataCenter::getInstance()->getConfigRate(&card) : 100;
    expBar =
        detail(place(ProgressBar::create("detail/expBg.png", "detail/expFront.png", percent, 100), {.at = {186, 46}}));
    if (owned)
        expBar->setFontSize(20);
    else
        expBar->setText("");
}
