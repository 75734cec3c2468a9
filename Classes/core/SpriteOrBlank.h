#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

#include <initializer_list>

/// The picture, or a blank sprite when it is missing, for a caller that needs a node either way: one that other pieces
/// hang on, or whose actions a playback's steps are chained to. The blank has the picture's listed room, if it has one
/// (see textures::setRooms), so that pieces placed by its corner do not stray.
inline engine::Sprite* spriteOrBlank(std::string_view path)
{
    if (engine::Sprite* sprite = engine::Sprite::create(path))
        return sprite;
    engine::Sprite* blank = engine::Sprite::create();
    if (const auto room = engine::textures::roomOf(path))
        blank->setContentSize(*room);
    return blank;
}

/// The same, with a room that depends on the screen or on the contents, for when the picture is missing.
inline engine::Sprite* spriteOrBlank(std::string_view path, engine::Size room)
{
    if (engine::Sprite* sprite = engine::Sprite::create(path))
        return sprite;
    engine::Sprite* blank = engine::Sprite::create();
    blank->setContentSize(room);
    return blank;
}

/// Shows the picture on a sprite that frames others or, when it is missing, gives the sprite the room given.
inline void setPictureOrRoom(engine::Sprite& sprite, std::string_view path, engine::Size room)
{
    if (!sprite.setPicture(path))
        sprite.setContentSize(room);
}

/// The same, with the picture's listed room.
inline void setPictureOrRoom(engine::Sprite& sprite, std::string_view path)
{
    if (!sprite.setPicture(path))
        sprite.setContentSize(engine::textures::roomOf(path).value_or(engine::Size{}));
}

/// The size of the first of the pictures that is there or listed, or `otherwise`: for a layout measured from a picture
/// that may be missing.
inline engine::Size firstPictureSize(std::initializer_list<std::string_view> paths, engine::Size otherwise)
{
    for (const std::string_view path : paths)
        if (const engine::SpriteFrame* picture = engine::textures::load(path))
            return picture->getSize();
    for (const std::string_view path : paths)
        if (const auto room = engine::textures::roomOf(path))
            return *room;
    return otherwise;
}

/// For a picture that a list's row or a panel is built on: when it is missing, the node takes the room of what it
/// carries, the box around its children and its own size, and the children keep their places towards one another.
/// Call it once the children are placed.
inline void takeRoomOfContents(engine::ImageView& node)
{
    if (node.getSprite()->getFrame())
        return;
    engine::Rect room{{}, node.getContentSize()};
    for (const engine::Node* child : node.getChildren())
        room = room.united(child->getBoundingBox());
    for (engine::Node* child : node.getChildren())
        child->setPosition(child->getPosition() - room.origin);
    node.setContentSize(room.size);
}

/// Fills a row of a list that an answer may make as long as it likes. On its picture the row has its size, so what it
/// carries waits until the row comes near the screen; without it the row takes the room of what it carries, which is
/// placed at once.
inline void fillWhenSeen(engine::ImageView& row, engine::Callback<> fill)
{
    if (row.getSprite()->getFrame())
        return row.buildWhenSeen(std::move(fill));
    fill();
    takeRoomOfContents(row);
}
