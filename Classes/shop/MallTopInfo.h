// The shop's status bar: VIP progress, diamonds and coins, and the ways to the VIP and recharge screens.
#pragma once

#include "Classes/core/SpriteOrBlank.h"
#include "Classes/widgets/PageFrame.h"

class MallTopInfo : public engine::Sprite {
public:
    /// The height that the bar takes under the ticker.
    static constexpr float kRoom = 110;

    static MallTopInfo* create() { return engine::create<MallTopInfo>(); }

    bool init()
    {
        setPictureOrRoom(*this, "home/infoBg.png");
        return true;
    }
    void onEnter() override;
    void show();

private:
    void buildVipLevel();
    void addAmount(std::string_view picture, float x, int amount);
    void buildButtons();
};
