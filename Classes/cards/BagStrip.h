// The strip over the foot of a bag's list: black texts on the left, and one button on the right.
#pragma once

#include "Classes/widgets/PageFrame.h"
#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"

class BagStrip : public engine::ImageView {
public:
    /// Adds the strip to its page, above the list.
    void addTo(engine::Node& page);

protected:
    // The two lines of a strip that describes what was tapped.
    static constexpr engine::Vec2 kNameAt{36, 90};
    static constexpr engine::Vec2 kRemarkAt{36, 40};

    /// Returns the button.
    engine::Button* build(const ButtonPictures& pictures, engine::Callback<engine::Widget*> tapped);
    static engine::Label* createText(std::string text = {}, float size = 24);
    engine::Label* addText(engine::Vec2 at, std::string text = {}, float size = 24);
    engine::Label* addName() { return addText(kNameAt, {}, 28); }
};
