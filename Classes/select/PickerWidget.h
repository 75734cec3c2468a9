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
    void setQualityFrame(int quality) { setPicture(icon::framePicture(quality, true)); }
    // The marks show the state that the cell took before they were built.
    void addCheckMark(int order);
    void addFocusFrame();

private:
    engine::Sprite* checkMark = nullptr;
    engine::Sprite* focusFrame = nullptr;
    bool focusEnabled = true;
};
