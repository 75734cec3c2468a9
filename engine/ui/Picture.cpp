/*
 * Keeps a plain sprite as the holder of the frame and, once setNinePart is called, a stretched
 * sprite with the same frame. Later frames go to both, and fittedTo hands out the stretched one if
 * it exists.
 */
#include "engine/ui/Picture.h"

namespace engine {

void Picture::load(std::string_view path)
{
    if (path.empty())
        return;
    SpriteFrame* frame = textures::load(path);
    setFrame(frame);
    // This has to follow setFrame, which clears the room.
    if (!frame)
        room = textures::roomOf(path);
}

void Picture::setFrame(SpriteFrame* frame)
{
    getSprite().setFrame(frame);
    room.reset();
    if (stretched)
        stretched->setFrame(frame);
}

void Picture::setNinePart(const Rect& centre)
{
    if (!stretched)
        stretched = NinePartSprite::create();
    stretched->setFrame(getSprite().getFrame());
    stretched->setCentre(centre);
}

Sprite& Picture::getSprite() const
{
    if (!sprite)
        sprite = Sprite::create();
    return *sprite;
}

Size Picture::chooseSize(std::optional<Size> asked) const
{
    if (isEmpty())
        return asked ? *asked : room.value_or(Size{});
    // A plain picture with a frame keeps its own size, whatever was asked.
    return stretched && asked ? *asked : sprite->getContentSize();
}

Node& Picture::fittedTo(Size size) const
{
    if (!stretched) {
        getSprite().setPosition(size.centre());
        return *sprite;
    }
    stretched->setContentSize(size);
    stretched->setPosition(size.centre());
    stretched->setScaleX(sprite->isFlippedX() ? -1 : 1);
    return *stretched;
}

} // namespace engine
