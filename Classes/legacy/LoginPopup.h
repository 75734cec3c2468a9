// The account form for signing in.
#pragma once

#include "Classes/legacy/AccountPopup.h"

// Supplies the sign-in form's pictures, heights and button words through getLook, and leaves
// building the form to AccountPopup. It adds no state, so other forms differ by their Look.
class LoginPopup : public AccountPopup {
public:
    static LoginPopup* create() { return engine::create<LoginPopup>(); }

private:
    Look getLook() const override
    {
        return {.panel = "account/bg2.png",
                .title = "account/dl.png",
                .titleY = 494,
                .accountY = 340,
                .passwordY = 222,
                .action = "account/dl01.png",
                .actionPressed = "account/dl02.png",
                .actionWords = "登录"};
    }
};
