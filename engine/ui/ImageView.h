#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture that can take touches. It has the picture's size, unless it is nine-part, and exists even without one:
/// then it has the size it was given, else the missing picture's listed room (textures::setRooms), else it is empty, or
/// a fingertip while it takes touches.
class ImageView : public Widget {
public:
    static ImageView* create(std::string_view path = {});
    static ImageView* createWithFrame(std::string_view frameName);

    /// "" changes nothing; a missing picture leaves the view empty.
    void setPicture(std::string_view path);
    void setFrame(SpriteFrame* frame);
    /// From now on the picture stretches to the content size; see NinePartSprite.
    void setNinePart(const Rect& centre = {});
    void setFlippedX(bool value);
    /// The sprite that draws the picture. It is not among the children.
    Sprite* getSprite() const { return &picture.getSprite(); }

    /// Counts only while the view is nine-part or empty.
    void setContentSize(Size value) override;
    std::string getShownPicture() const override { return picture.getName(); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    void touchEnabledChanged() override { fit(); }

private:
    void fit();

    Picture picture;
    std::optional<Size> askedSize;
};

} // namespace engine
