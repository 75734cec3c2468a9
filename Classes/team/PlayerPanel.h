// The team screen's information panel: a player's totals and where they come from, as the server sent them.
// Without a card it shows the captions alone.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

class RoleCard;

class PlayerPanel : public engine::Sprite {
public:
    static PlayerPanel* create(const RoleCard* card) { return engine::create<PlayerPanel>(card); }

    void init(const RoleCard* card);

private:
    engine::Label* addText(std::string text, float size, engine::Color color, engine::Vec2 at, int order = 0);
    engine::Label* addTextAfter(const engine::Label* neighbour, std::string text, float size, engine::Color color);

    void showHeading(const RoleCard& card);
    void showBadge(const char* picture, float x, const char* caption, engine::Color color, std::string total);
    void showBreakdown(const RoleCard* card);
    void showStyle(const RoleCard& card);
    void showTalent(const RoleCard& card);
};
