// One member of another player's team, with his skill and what he wears. It shows a press but opens nothing.
#pragma once

#include "Classes/data/PlayerInfo.h"
#include "engine/ui/Button.h"

class PlayerInfoWidget : public engine::Button {
public:
    static PlayerInfoWidget* create(PlayerCardInfo* member) { return engine::create<PlayerInfoWidget>(member); }
    void init(PlayerCardInfo* shown);
    void onEnter() override;

private:
    void addIdentity();
    void addValue(const char* icon, float x, int value);
    void addSkill();
    void addEquipment();
    void addBestClothes();

    engine::Ref<PlayerCardInfo> member;
};
