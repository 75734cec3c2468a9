#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A one-line text field. A tap gives it the keyboard; return, the back key or a tap elsewhere takes that away.
class EditBox : public Widget {
public:
    /// The background picture is stretched nine-part; "" is none.
    static EditBox* create(Size size, std::string_view background = {});

    const std::string& getText() const;
    void setText(std::string value);
    void setStyle(const TextStyle& style);
    void setPlaceholder(std::string text, const TextStyle& style);
    void setPassword(bool value);
};

} // namespace engine
