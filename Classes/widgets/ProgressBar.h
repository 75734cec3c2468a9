// A value against a maximum: a background, a fill and a number. The fill and the number are built when the bar enters
// the stage, so the setters only act after that.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

class ProgressBar : public engine::Sprite {
public:
    /// Without its background the bar takes the size of its fill's picture or, when that is missing too, the room
    /// given, so that its number stays where it would be.
    static ProgressBar* create(std::string background, std::string fill, int value, int maximum, engine::Size room = {})
    {
        return engine::create<ProgressBar>(std::move(background), std::move(fill), value, maximum, room);
    }

    bool init(const std::string& bgPicture, std::string fillPicture, int current, int maximum, engine::Size room);
    void onEnter() override;
    void setOpacity(int opacity) override;

    void setText(std::string text);
    /// Moves the fill and leaves the number alone.
    void setProgress(float percent) { setFraction(percent / 100); }
    void setFontSize(float size);

private:
    void show();
    void setFraction(float fraction);

    int value = 0;
    int maxValue = 0;
    std::string barPicture;
    engine::NinePartSprite* fill = nullptr;
    engine::BitmapLabel* valueLabel = nullptr;
};
