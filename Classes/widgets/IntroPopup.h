// A block of explanatory text in a framed panel, scrolling when it is long.
#pragma once

#include "Classes/core/BasePopup.h"

struct ButtonPictures;

class IntroPopup : public BasePopup {
public:
    static IntroPopup* create(std::string text) { return engine::create<IntroPopup>(std::move(text)); }

    void init(std::string text) { introText = std::move(text); }
    void onEnter() override;

private:
    void buildText();
    void addCloseButton(const ButtonPictures& pictures, engine::Vec2 at);

    std::string introText;
};
