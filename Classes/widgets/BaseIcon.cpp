/*
 * Creates an icon's pieces in init and lets the setters change them in place. The frame depends on
 * quality and level together, so setQuality and setLevel each store their own value and choose the
 * frame again, whichever is called first. The name label is made by the first setName, and colour
 * or movement given before that does not reach it.
 */
#include "Classes/widgets/BaseIcon.h"

#include "Classes/core/Fonts.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/Quality.h"
#include "Classes/widgets/IconParts.h"

using namespace engine;

void BaseIcon::init()
{
    // The room of a frame, for when the frame is missing: the pieces are placed by the icon's centre and corner, and
    // a frame of another quality may come later.
    setContentSize({108, 108});
    // Only the picture is green: the stored quality stays 0, and getQuality returns that until a
    // valid one is set.
    setPicture(icon::framePicture(quality::kGreen, false));
    const Vec2 centre = getCentre();
    iconSprite = place(spriteOrBlank("home/testIcon.png"), {.at = centre, .order = icon::kInsideOrder});
    // The count's label is a child of this plate, so both stay hidden until setCount shows the
    // plate.
    countBg = place(spriteOrBlank("icon/middle/shuliang.png"), {.at = centre + Vec2{20, 94}, .hidden = true});
    countLabel = countBg->place(Label::create("", font::trebuchet(26)), {.at = countBg->getCentre()});
    levelLabel = place(Label::create("", font::trebuchet(20)), {.at = centre + Vec2{90, 96}});
    nameBg = place(spriteOrBlank("act_holiday/nameBg.png"), {.at = {centre.x, -18}, .order = -2, .hidden = true});
    roleLevelLabel = place(BitmapLabel::create(font::kNumbers), {.at = {84, 18}, .scale = 1.1f});
}

void BaseIcon::setQuality(int value)
{
    if (!quality::isValid(value))
        return;
    quality = value;
    setPicture(icon::framePicture(quality, level != 0));
    place(Sprite::create(icon::itemBackground(quality)), {.at = getCentre(), .order = -5});
}

void BaseIcon::setStar(int count)
{
    icon::addStars(*this, count);
}

void BaseIcon::setCount(int count)
{
    countBg->setVisible(true);
    countLabel->setText(std::to_string(count));
}

void BaseIcon::setIcon(std::string_view path)
{
    iconSprite->setPicture(path);
}

void BaseIcon::setIconBySprite(const Sprite* sprite)
{
    if (sprite)
        iconSprite->setFrame(sprite->getFrame());
}

void BaseIcon::setLevel(int value)
{
    level = value;
    levelLabel->setText(std::to_string(level));
    // Without a valid quality the frame stays as it is; a later setQuality sees the stored level
    // and picks the matching frame.
    if (quality::isValid(quality))
        setPicture(icon::framePicture(quality, true));
}

void BaseIcon::setRoleLevel(int value)
{
    roleLevel = value;
    roleLevelLabel->setText(std::to_string(roleLevel));
}

void BaseIcon::setName(std::string name)
{
    // Made once, so later names keep the colour and the position that the label has been given.
    if (!nameLabel)
        nameLabel = place(Label::create("", font::trebuchet(22, icon::kNameColor, {110, 0}, Align::Centre)),
                          {.at = {getWidth() / 2, 0}, .anchor = Anchor::Top});
    nameLabel->setText(std::move(name));
}

void BaseIcon::setNameColor(Color value)
{
    if (nameLabel)
        nameLabel->setColor(value);
}

void BaseIcon::moveNameBgBy(Vec2 offset)
{
    nameBg->setPosition(nameBg->getPosition() + offset);
    // A name set after the move starts from its usual place, so call setName first if plate and
    // name are to stay together.
    if (nameLabel)
        nameLabel->setPosition(nameLabel->getPosition() + offset);
}
