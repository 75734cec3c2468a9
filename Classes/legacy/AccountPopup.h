// The form for an account name and a password, from before the platform logins. Nothing reads what is typed.
#pragma once

#include "Classes/core/BasePopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

class AccountPopup : public BasePopup {
public:
    /// Every entry builds a panel, over the last.
    void onEnter() override;

protected:
    struct Look {
        const char* panel;
        const char* title;
        float titleY;
        float accountY;
        float passwordY;
        const char* action = "";
        const char* actionPressed = "";
        /// What the action's picture says.
        const char* actionWords = nullptr;
    };

    virtual Look getLook() const = 0;
    /// Adds whatever stands between the title and the boxes.
    virtual void buildTexts() {}

private:
    engine::EditBox* addBox(std::string placeholder, float y);
    void touchEvent(engine::Widget* sender);

    engine::Button* closeButton = nullptr;
    engine::Button* actionButton = nullptr;
    engine::EditBox* accountBox = nullptr;
    engine::EditBox* passwordBox = nullptr;
};
