// Nodes that show a picture.
#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Textures.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    /// An empty sprite, which takes the size of each frame it is given.
    static Sprite* create();
    /// Null when the file is missing.
    static Sprite* create(std::string_view path);
    /// Null when there is no such frame.
    static Sprite* createWithFrame(std::string_view frameName);
    static Sprite* createWithFrame(SpriteFrame* frame);

    Sprite();

    /// Shows the file; false, and no change, when it is missing.
    bool setPicture(std::string_view path);
    SpriteFrame* getFrame() const { return frame; }
    /// Null empties the sprite.
    void setFrame(SpriteFrame* value);
    /// Shows only this part of the picture (in its pixels, y down from the top), and takes that size.
    void setCrop(const Rect& part);
    /// Flips the picture, not the children.
    void setFlippedX(bool value) { flippedX = value; }
    void setFlippedY(bool value) { flippedY = value; }
    bool isFlippedX() const { return flippedX; }
    Shader* getShader() const { return shader; }
    /// Null restores the plain one.
    void setShader(Shader* value) { shader = value; }

    std::string getShownPicture() const override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<SpriteFrame> frame;
    Ref<Shader> shader;
    Rect crop;
    bool flippedX = false;
    bool flippedY = false;
};

/// A picture that stretches to its content size with its corners intact.
class NinePartSprite : public Node {
public:
    static NinePartSprite* create();
    /// `centre` is the part that stretches (in the picture's pixels, y down); empty means the middle third.
    /// Null when the file is missing.
    static NinePartSprite* create(std::string_view path, const Rect& centre = {});

    NinePartSprite();

    SpriteFrame* getFrame() const { return frame; }
    /// Keeps the content size, unless that is empty.
    void setFrame(SpriteFrame* value);
    void setCentre(const Rect& value) { centre = value; }

    std::string getShownPicture() const override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<SpriteFrame> frame;
    Rect centre;
};

} // namespace engine
