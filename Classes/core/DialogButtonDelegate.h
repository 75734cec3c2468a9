// Whoever wants to hear which button of a confirm dialog was tapped.
#pragma once

class DialogButtonDelegate {
public:
    static constexpr int kConfirmButton = 0;
    static constexpr int kCancelButton = 1;

    /// `dialogTag` is the dialog's own node tag.
    virtual void DialogButtonClicked(int button, int dialogTag) = 0;

protected:
    ~DialogButtonDelegate() = default;
};
