// The status header: the player's name, levels, experience, stamina, coins and diamonds. It follows "topInfoChange".
#pragma once

#include "Classes/core/SpriteOrBlank.h"
#include "engine/scene/Sprite.h"

class SelfInfo;

class TopInfo : public engine::Sprite {
public:
    static TopInfo* create() { return engine::create<TopInfo>(); }
    /// Adds a header to the screen, in its usual place under the ticker.
    static TopInfo* addTo(engine::Node& screen);

    bool init()
    {
        setPictureOrRoom(*this, "home/infoBg.png");
        return true;
    }
    void onEnter() override;

    /// Opens the stamina tip on the header's screen if the touch lies on the header's upper part, and tells whether.
    bool offerPowerTip(engine::Vec2 touched);

private:
    void refresh();
    void buildBars(const SelfInfo& profile);
    void buildIdentity(const SelfInfo& profile);
    void addAmount(const char* picture, float x, std::string amount);
};
