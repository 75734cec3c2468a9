// What a screen hears from the selection list that it embeds.
#pragma once

class SelectWidget;

class SelectLayoutTouchDelegate {
public:
    /// The cell was tapped; its check mark and the focus have changed already.
    virtual void itemTouchEvent(SelectWidget* /*cell*/) {}
    /// Some section's check-all box was checked, or cleared.
    virtual void checkAll() {}
    virtual void checkNone() {}

protected:
    ~SelectLayoutTouchDelegate() = default;
};
