#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture button, with touch enabled. It has the normal picture's size, unless it is nine-part.
class Button : public Widget {
public:
    static Button* create(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    Button();

    /// "" leaves that picture as it is. Without a pressed or disabled picture the normal one stands in.
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void setNinePart(const Rect& centre = {});
    /// The picture grows a little while the button is held.
    void setZoomsWhenPressed(bool value) { zooms = value; }
    /// Shows the pressed picture without a finger on it, until the next release.
    void setHighlighted(bool value) { highlighted = value; }
    /// Shows the disabled picture. This is looks only: setEnabled decides about touches.
    void setDimmed(bool value) { dimmed = value; }

    const std::string& getTitle() const;
    void setTitle(std::string text);
    void setTitleStyle(const TextStyle& style);
    void setTitleColor(Color color);

    /// Counts only while the button is nine-part or has no picture.
    void setContentSize(Size value) override;
    std::string getShownPicture() const override { return currentPicture().getName(); }
    std::string getShownText() const override { return getTitle(); }

protected:
    void react(TouchPhase phase) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    const Picture& currentPicture() const;
    Label& titleLabel();
    void fit();

    Picture normalPicture;
    Picture pressedPicture;
    Picture disabledPicture;
    Ref<Label> title;
    std::optional<Size> askedSize;
    bool zooms = false;
    bool highlighted = false;
    bool dimmed = false;
};

} // namespace engine
