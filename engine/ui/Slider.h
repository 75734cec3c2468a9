#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A bar that is filled from the left up to a knob.
class Slider : public Widget {
public:
    static Slider* create(std::string_view bar, std::string_view fill, std::string_view knob = {});

    int getPercent() const { return percent; }
    /// Clamped to 0 .. 100.
    void setPercent(int value);

    std::string getShownPicture() const override;
    /// The knob hangs over the ends, and the pictures may be larger than the bar.
    Rect getDrawnArea() const override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<Sprite> barSprite;
    Ref<Sprite> fillSprite;
    Ref<Sprite> knobSprite;
    Size fullFill;
    int percent = 0;
};

} // namespace engine
