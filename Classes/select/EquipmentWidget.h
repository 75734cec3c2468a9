// The cell of something that players wear. The team screen also uses it alone, as a slot that may be empty.
#pragma once

#include "Classes/select/PickerWidget.h"

class EquipmentWidget : public PickerWidget {
public:
    /// The cell sets its frame here, and draws the rest once it comes near the screen, so whatever affects its picture
    /// is set before it enters.
    void onEnter() override;

    /// Puts a plate behind the name, which then turns white.
    void setShowNameBg(bool shown);

protected:
    static constexpr float kLevelRightOfCentre = 40;

    /// The frame gives the cell its size.
    virtual void showFrame() = 0;
    virtual void show() = 0;

    void setEmptyFrame() { setPicture("icon/middle/cheng02.png"); }
    void addNameWithPlate(std::string name);
    /// The outline that pulses in an empty slot.
    static void addPlaceholder(engine::Node& parent, std::string_view picture);

private:
    bool showNameBg = false;
    engine::Sprite* nameBg = nullptr;
};
