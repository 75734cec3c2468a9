#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A box that a tap checks or clears.
class CheckBox : public Widget {
public:
    static CheckBox* create(std::string_view box, std::string_view mark);

    bool isChecked() const;
    /// Does not call the handler.
    void setChecked(bool value);
    /// Called after a tap has changed the state, with the box and the new state.
    void onChange(Callback<CheckBox*, bool> handler);
};

} // namespace engine
