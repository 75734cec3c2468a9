// Chooses, among the idle pairs, the shoes that a player wears.
#pragma once

#include "Classes/cards/ReplaceLayer.h"
#include "Classes/data/Shoes.h"

class ReplaceShoesLayer : public ReplaceLayer {
public:
    /// The pair that the player has on, or null, makes no difference to what is offered.
    static ReplaceShoesLayer* create(Shoes* /*worn*/) { return engine::create<ReplaceShoesLayer>(); }

    /// The wearer. Set it before the screen enters the stage.
    void setRoleId(int id) { roleId = id; }

private:
    Traits traits() const override { return {"replace/ghqx.png", "shoeReplace", "shoesreplace"}; }
    SelectList* buildList() const override;
    bool replacesSomething() const override;
    engine::Node* buildDetail(BaseModel* pick) const override;
    void send(BaseModel* pick) override;
    void applyAnswer(const std::string& body, const engine::Json& data) override;

    int roleId = 0;
};
