#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A box that a tap checks or clears.
class CheckBox : public Widget {
public:
    static CheckBox* create(std::string_view box, std::string_view mark);

    bool isChecked() const { return checked; }
    /// Does not call the handler.
    void setChecked(bool value) { checked = value; }
    /// Called after a tap has changed the state, with the box and the new state.
    void onChange(Callback<CheckBox*, bool> handler) { changeHandler = std::move(handler); }

    /// The box's picture, checked or not.
    std::string getShownPicture() const override { return boxPicture.getName(); }
    /// The mark's picture may be larger than the box's.
    Rect getDrawnArea() const override;

protected:
    void react(TouchPhase phase) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Picture boxPicture;
    Picture markPicture;
    Callback<CheckBox*, bool> changeHandler;
    bool checked = false;
};

} // namespace engine
