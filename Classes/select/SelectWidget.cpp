#include "Classes/select/SelectWidget.h"

#include "Classes/core/Core.h"
#include "Classes/data/Card.h"
#include "Classes/data/Shoes.h"

using namespace engine;

Sprite* SelectWidget::addClothes(CardKind kind, const std::string& pictureCode)
{
    const bool shirt = kind == CardKind::Shirt;
    Sprite* picture = shirt ? CommonUtil::buildShirtIcon(pictureCode) : CommonUtil::buildShortIcon(pictureCode);
    return addInside(picture ? picture : Sprite::create(shirt ? "home/testShirt.png" : "home/testShort.png"));
}

void SelectWidget::addShoes(const Shoes& shoes)
{
    frames::addSheet(kIconSheet);
    addInside(Sprite::createWithFrame(format("shoes/%s.png", shoes.pictureCode().c_str())));
}

Sprite* SelectWidget::addCountBadge(int count)
{
    Sprite* badge = place(Sprite::create("icon/middle/shuliang.png"), {.at = {14, 92}});
    badge->place(BitmapLabel::create(font::kNumbers, std::to_string(count)), {.at = badge->getCentre() + Vec2{0, 2}});
    return badge;
}
