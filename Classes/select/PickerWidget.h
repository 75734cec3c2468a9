// The cell of something that the player owns and can pick: it shows a check mark and the focus.
#pragma once

#include "Classes/select/SelectWidget.h"

class PickerWidget : public SelectWidget {
public:
    /// Plays the selection sound on every call.
    void setChecked(bool checked) override;
    void setFocused(bool focused) override;
    /// The cell still takes the focus, but no longer shows it.
    void disableFocus() override;

protected:
    void setQualityFrame(int quality);
    engine::BitmapLabel* addLevel(std::string level, float rightOfCentre);
    std::vector<engine::Sprite*> addStars(int count);
    engine::Sprite* addBadge(std::string_view picture);
    void addCheckMark(int order);
    void addFocusFrame();

private:
    engine::Sprite* checkMark = nullptr;
    engine::Sprite* focusFrame = nullptr;
    bool focusEnabled = true;
};
