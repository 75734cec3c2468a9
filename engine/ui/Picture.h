#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// One of a widget's own pictures, shown at its own size or stretched nine-part. It may be empty.
class Picture {
public:
    /// "" changes nothing; a missing file empties the picture, which keeps the file's listed room (see
    /// textures::setRooms).
    void load(std::string_view path);
    void setFrame(SpriteFrame* frame);
    void setNinePart(const Rect& centre);

    bool isEmpty() const { return !sprite || !sprite->getFrame(); }
    /// Whether it is empty and yet has a size: the listed room of its missing file.
    bool hasRoom() const { return room.has_value(); }
    std::string getName() const { return sprite ? sprite->getShownPicture() : std::string(); }
    Sprite& getSprite() const;
    /// The size of a widget that shows this picture and was perhaps asked to have another.
    Size chooseSize(std::optional<Size> asked) const;
    /// The node to draw, in the middle of a widget of that size.
    Node& fittedTo(Size size) const;

private:
    /// Made on first use: most buttons never get a disabled picture.
    mutable Ref<Sprite> sprite;
    Ref<NinePartSprite> stretched;
    /// Of the missing file.
    std::optional<Size> room;
};

} // namespace engine
