#include "Classes/select/SelectWidget.h"

#include "Classes/core/Core.h"
#include "Classes/data/Card.h"
#include "Classes/data/Quality.h"
#include "Classes/data/Shoes.h"

using namespace engine;

void SelectWidget::addItemBackground(int quality)
{
    if (quality::isValid(quality))
        addInside(Sprite::create(format("icon/small/bg%d.png", quality)));
}

void SelectWidget::addPlayerBackground(int quality)
{
    if (quality::isValid(quality))
        addInside(Sprite::create(format("icon/small/bg%d.png", quality + 4)));
}

Sprite* SelectWidget::addPortrait(const std::string& pictureCode)
{
    Sprite* portrait = Sprite::create(format("draw/cardIcon/%s.png", pictureCode.c_str()));
    return addInside(portrait ? portrait : Sprite::create("home/testIcon.png"));
}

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

void SelectWidget::addName(std::string name, float fontSize)
{
    nameLabel =
        place(Label::create(std::move(name), font::trebuchet(fontSize, kNameColor)), {.at = {getWidth() / 2, -16}});
}

Sprite* SelectWidget::addCountBadge(int count)
{
    Sprite* badge = place(Sprite::create("icon/middle/shuliang.png"), {.at = {14, 92}});
    badge->place(BitmapLabel::create(font::kNumbers, std::to_string(count)), {.at = badge->getCentre() + Vec2{0, 2}});
    return badge;
}
