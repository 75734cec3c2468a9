// The keyboard and the input method. At most one receiver has the focus; the host sends it what is typed.
#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

namespace engine {

class TextReceiver {
public:
    /// Finished UTF-8 text: typed, pasted or chosen in the input method.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// What the input method is still composing; it replaces the last such text, and is empty when that is over.
    virtual void setComposition(std::string_view text) = 0;
    /// The focus has gone: by Return, by Esc, or to another receiver.
    virtual void onFocusLost() = 0;
    /// The field in world coordinates, beside which the input method shows its candidates.
    virtual Rect getInputArea() const = 0;

protected:
    /// Gives up the focus without being told so.
    ~TextReceiver();
};

namespace textInput {

/// Moves the focus, and tells the receiver that had it. Null ends the input.
void focus(TextReceiver* receiver);
/// Null when nothing takes text.
TextReceiver* focused();

} // namespace textInput

} // namespace engine
