// The small icon of one of the player's cards, as the card was when the icon was made.
#pragma once

#include "Classes/data/RoleCard.h"
#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"

class RoleIcon : public engine::ImageView {
public:
    static RoleIcon* create(RoleCard* card) { return engine::create<RoleIcon>(card); }

    void init(RoleCard* shown);

    // All four start hidden. Only a card in the team has the in-team mark.
    void showName(bool shown) { nameLabel->setVisible(shown); }
    void showFocus(bool shown)
    {
        if (focusMark)
            focusMark->setVisible(shown);
    }
    void showInTeam(bool shown);
    void showCheck(bool shown)
    {
        if (checkMark)
            checkMark->setVisible(shown);
    }

private:
    void show();

    engine::Ref<RoleCard> card;
    engine::Label* nameLabel = nullptr;
    engine::Sprite* focusMark = nullptr;
    engine::Sprite* inTeamMark = nullptr;
    engine::Sprite* checkMark = nullptr;
};
