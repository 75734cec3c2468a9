/*
 * Draws a clothes card in onEnter, from the background up to the stars and level, with an
 * experience bar and a value for ordinary cards only. Whatever differs between shirts and shorts
 * comes from one of two Looks records, picked by the card's kind. The card must be set before the
 * widget enters the stage, because onEnter reads it without a check.
 */
#include "Classes/cards/ClothesWidget.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"

using namespace engine;

namespace {

struct Looks {
    const char* folder;
    float pictureScale;
    const char* valueIcon;
    Vec2 valueIconAt;
};

constexpr Looks kShirt{"draw/shirts/", 0.4f, "detail/g.png", {30, 17}};
constexpr Looks kShorts{"draw/shorts/", 0.45f, "detail/f.png", {190, 16}};

const Looks& looksOf(const ClothesCard& card)
{
    return card.getKind() == CardKind::Shirt ? kShirt : kShorts;
}

std::string picturePath(const ClothesCard& card, const std::string& code)
{
    return looksOf(card).folder + code + ".png";
}

} // namespace

ClothesWidget* ClothesWidget::create(ClothesCard* card)
{
    if (auto* shirt = as<ShirtCard>(card))
        return ShirtWidget::create(shirt);
    return ShortsWidget::create(as<ShortsCard>(card));
}

std::string ClothesWidget::teamPicture(const ClothesCard& card)
{
    return picturePath(card, CommonUtil::getTeamString(card.pic));
}

void ClothesWidget::onEnter()
{
    CardFace::onEnter();
    setBackground(card->card_quality);
    addPicture();
    addFront(card->card_quality);
    addStars(card->star);
    detail(place(BitmapLabel::create(font::kNumbers, format("LV%d", card->level)),
                 {.at = {14, 48}, .anchor = Anchor::Left, .scale = 10 / 13.f}));
    if (card->type == Card::kOrdinaryType) {
        addExpBar(*card);
        addValue();
    }
}

void ClothesWidget::addPicture()
{
    const std::string team = CommonUtil::getTeamString(card->pic);
    if (card->getKind() == CardKind::Shorts)
        log("team=%s", team.c_str());
    const Placement centred{.at = getCentre(), .scale = looksOf(*card).pictureScale};
    // The card's own picture goes over the team's only if the team's could be placed and the two
    // codes differ, so the same picture is not drawn twice.
    if (place(Sprite::create(picturePath(*card, team)), centred) && card->pic != team)
        place(Sprite::create(picturePath(*card, card->pic)), centred);
}

void ClothesWidget::addValue()
{
    const Looks& looks = looksOf(*card);
    const int value = DataCenter::getInstance()->getClothesConfigValue(card);
    detail(place(Sprite::create(looks.valueIcon), {.at = looks.valueIconAt, .order = kValueOrder}));
    // The number starts 22 to the right of the icon's position: at x 52 for a shirt, at x 212 for
    // shorts.
    detail(place(BitmapLabel::create(font::kNumbers, std::to_string(value)),
                 {.at = looks.valueIconAt + Vec2{22, 0}, .anchor = Anchor::Left, .order = kValueOrder}));
}
