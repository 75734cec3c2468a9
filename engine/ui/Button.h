#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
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
    void setZoomsWhenPressed(bool value);
    /// Shows the pressed picture without a finger on it, until the next release.
    void setHighlighted(bool value);
    /// Shows the disabled picture. This is looks only: setEnabled decides about touches.
    void setDimmed(bool value);

    const std::string& getTitle() const;
    void setTitle(std::string text);
    void setTitleStyle(const TextStyle& style);
    void setTitleColor(Color color);
};

} // namespace engine
