// The small picture of a player card, in a list or on its own. It follows the card's level and stars.
#pragma once

#include "Classes/data/RoleCard.h"
#include "Classes/select/PickerWidget.h"

class SelectRoleWidget : public PickerWidget {
public:
    using Record = RoleCard;

    static SelectRoleWidget* create(RoleCard* card) { return engine::create<SelectRoleWidget>(card); }

    void init(RoleCard* card);
    void onEnter() override;

    RoleCard* getData() const { return roleCard; }
    void disableFocusAndHiddenName();
    /// Only the cell of a card in the team has the mark.
    void showInTeam(bool shown);

private:
    void show();
    void showStars();
    void takeProgress(const RoleCard& card);
    void refresh(engine::Object* changed);

    RoleCard* roleCard = nullptr;
    engine::Sprite* inTeamMark = nullptr;
    engine::BitmapLabel* levelLabel = nullptr;
    std::vector<engine::Sprite*> stars;
    bool nameHidden = false;
    bool inTeamShown = true;
};
