/*
 * Shows pictures in two ways. A Sprite draws one rectangle, and its content size follows the part
 * of the picture it shows; a NinePartSprite keeps its own content size and cuts the picture in
 * nine pieces to fill it. The factories that take a path or a frame return null when there is no
 * picture, before any node is made.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// The four lines that cut a length in three.
using Cuts = std::array<float, 4>;

// The clamps keep the cuts in rising order within the picture, so no piece gets a negative size:
// for a length of 30, cuts at -5 and 40 become 0 and 30.
Cuts cutPicture(float length, float from, float to)
{
    const float first = std::clamp(from, 0.f, length);
    return {0, first, std::clamp(to, first, length), length};
}

/// Keeps the outer pieces at their size, unless even they do not fit.
Cuts stretch(const Cuts& picture, float length)
{
    // Cuts of {0, 10, 20, 30} stretched to 100 give {0, 10, 90, 100}. Stretched to 10, the outer
    // pieces are halved and the middle vanishes: {0, 5, 5, 10}.
    const float before = picture[1];
    const float after = picture[3] - picture[2];
    const float squeeze = before + after > length ? length / (before + after) : 1;
    return {0, before * squeeze, length - after * squeeze, length};
}

} // namespace

Sprite* Sprite::create()
{
    return engine::create<Sprite>();
}

Sprite* Sprite::create(std::string_view path)
{
    return createWithFrame(textures::load(path));
}

Sprite* Sprite::createWithFrame(std::string_view frameName)
{
    return createWithFrame(frames::find(frameName));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite::Sprite()
{
    setAnchor(Anchor::Centre);
}

bool Sprite::setPicture(std::string_view path)
{
    SpriteFrame* picture = textures::load(path);
    if (picture)
        setFrame(picture);
    return picture != nullptr;
}

void Sprite::setFrame(SpriteFrame* value)
{
    frame = value;
    // Goes back to the whole picture, so a crop has to be set after the frame, and again after
    // each change of it.
    setCrop({{}, frame ? frame->getSize() : Size{}});
}

void Sprite::setCrop(const Rect& part)
{
    crop = part;
    setContentSize(part.size);
}

std::string Sprite::getShownPicture() const
{
    return frame ? frame->getName() : std::string();
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!frame)
        return;
    // Mirroring about the origin would put the picture outside its box, so it is shifted back by
    // its size: at a width of 40, x = 10 lands on -10 + 40 = 30.
    const Affine flip{{flippedX ? -1 : 1, 0},
                      {0, flippedY ? -1 : 1},
                      {flippedX ? crop.size.width : 0, flippedY ? crop.size.height : 0}};
    renderer.drawFrame(toWorld * flip, {{}, crop.size}, *frame, crop, getDisplayedColor(), shader);
}

NinePartSprite* NinePartSprite::create()
{
    return engine::create<NinePartSprite>();
}

NinePartSprite* NinePartSprite::create(std::string_view path, const Rect& centre)
{
    SpriteFrame* picture = textures::load(path);
    if (!picture)
        return nullptr;
    NinePartSprite* sprite = create();
    sprite->setFrame(picture);
    sprite->setCentre(centre);
    return sprite;
}

NinePartSprite::NinePartSprite()
{
    setAnchor(Anchor::Centre);
}

void NinePartSprite::setFrame(SpriteFrame* value)
{
    frame = value;
    // Only a sprite that has no size yet takes the picture's; later frames stretch to the size it
    // has.
    if (frame && getContentSize() == Size{})
        setContentSize(frame->getSize());
}

std::string NinePartSprite::getShownPicture() const
{
    return frame ? frame->getName() : std::string();
}

void NinePartSprite::draw(Renderer& renderer, const Affine& toWorld)
{
    const Rect content{{}, getContentSize()};
    if (!frame || content.isEmpty() || !renderer.canSee(toWorld.bounds(content)))
        return;

    const Size size = frame->getSize();
    const Rect whole{{}, size};
    if (whole.isEmpty())
        return;
    // A centre that misses the picture altogether also gives the middle third, 10 to 20 of a
    // length of 30. One that overlaps it partly is kept, and `cutPicture` trims it.
    const Rect middle = whole.intersection(centre).isEmpty() ? Rect::around(size.centre(), size * (1.f / 3)) : centre;
    const Cuts sourceX = cutPicture(size.width, middle.left(), middle.right());
    const Cuts sourceY = cutPicture(size.height, middle.origin.y, middle.origin.y + middle.size.height);
    const Cuts targetX = stretch(sourceX, getWidth());
    const Cuts targetY = stretch(sourceY, getHeight());

    const Color tint = getDisplayedColor();
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{{sourceX[column], sourceY[row]},
                            {sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]}};
            // Rows count down from the top of the picture while the node's y goes up. With a
            // height of 100 and cuts of {0, 10, 90, 100}, row 0 covers y from 90 to 100.
            const Rect target{{targetX[column], getHeight() - targetY[row + 1]},
                              {targetX[column + 1] - targetX[column], targetY[row + 1] - targetY[row]}};
            renderer.drawFrame(toWorld, target, *frame, part, tint);
        }
}

} // namespace engine
