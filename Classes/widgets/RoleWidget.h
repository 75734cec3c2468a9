// The large face of a player card. It reads the card when it enters the stage and never refreshes itself.
#pragma once

#include "Classes/data/RoleCard.h"
#include "Classes/widgets/CardFace.h"

class Member;

class RoleWidget : public CardFace {
public:
    static RoleWidget* create(RoleCard* card) { return engine::create<RoleWidget>(card); }
    /// The face of a player in a replay, which shows neither bar nor values.
    static RoleWidget* create(const Member* member);

    void init(RoleCard* shown) { card = shown; }
    void onEnter() override;

    RoleCard* getCard() const { return card; }
    /// Shows the server's totals instead of the level table's values. Set it before the face enters the stage.
    void setShowServerValue(bool value) { showServerValue = value; }

private:
    void addPortrait();
    void addLevel();
    void addValue(const char* picture, float x, int value);

    engine::Ref<RoleCard> card;
    bool showServerValue = false;
};
