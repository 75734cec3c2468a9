// The account form for registering a new account or binding the temporary one, with the reward for doing so.
#pragma once

#include "Classes/legacy/AccountPopup.h"

class RegisterPopup : public AccountPopup {
public:
    /// With any other mode the form has no texts, and its action button no picture.
    static constexpr int kRegister = 1;
    static constexpr int kBind = 2;

    static RegisterPopup* create(int mode) { return engine::create<RegisterPopup>(mode); }

    void init(int value) { mode = value; }

private:
    Look getLook() const override;
    void buildTexts() override;
    void buildAccountRow();
    void buildReward(float x);

    int mode = 0;
};
