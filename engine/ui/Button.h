#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture button, with touch enabled. It has the normal picture's size, unless it is nine-part. Without a picture
/// it has the size it was given, else the missing picture's listed room (textures::setRooms) grown to hold its title,
/// else its title's grown to at least a fingertip.
class Button : public Widget {
public:
    static Button* create(std::string_view normal = {}, std::string_view pressed = {});

    Button();

    /// "" leaves that picture as it is. Without a pressed picture the normal one stands in.
    void setPictures(std::string_view normal, std::string_view pressed = {});
    void setNinePart(const Rect& centre = {});
    /// The picture grows a little while the button is held.
    void setZoomsWhenPressed(bool value);

    const std::string& getTitle() const;
    /// The title's size, unscaled; zero without a title.
    Size getTitleSize() const;
    void setTitle(std::string text);
    void setTitleStyle(const TextStyle& style);
    /// A rim round the title's letters; a new style takes it off.
    void setTitleOutline(Color color, int width);
    int getTitleOutlineWidth() const;

    /// Counts only while the button is nine-part or has no picture.
    void setContentSize(Size value) override;
    std::string getShownPicture() const override { return currentPicture().getName(); }
    std::string getShownText() const override { return getTitle(); }
    /// The title may be larger than the picture, and a held button grows.
    Rect getDrawnArea() const override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    const Picture& currentPicture() const;
    Label& titleLabel();
    void fit();

    Picture normalPicture;
    Picture pressedPicture;
    Ref<Label> title;
    std::optional<Size> askedSize;
    bool zooms = false;
};

} // namespace engine
