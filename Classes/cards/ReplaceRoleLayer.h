// Chooses the player card that stands on a team position.
#pragma once

#include "Classes/cards/CardLists.h"
#include "Classes/cards/ReplaceLayer.h"
#include "Classes/data/RoleCard.h"

class ReplaceRoleLayer : public ReplaceLayer {
public:
    /// Takes the card that stands on the position, or null for an empty one: see setPos.
    static ReplaceRoleLayer* create(RoleCard* card) { return engine::create<ReplaceRoleLayer>(card); }
    void init(RoleCard* card) { current = card; }

    /// From 1. It only counts without a current card.
    void setPos(int value) { position = value; }

private:
    Traits traits() const override { return {cards::pickerTitle(CardKind::Role), "roleCardReplace", "rolereplace"}; }
    SelectList* buildList() const override { return listCards(CardKind::Role, current); }
    bool replacesSomething() const override { return true; }
    void send(BaseModel* pick) override;
    void applyAnswer(const std::string& body, const engine::Json& data) override;

    engine::Ref<RoleCard> current;
    int position = 0;
};
