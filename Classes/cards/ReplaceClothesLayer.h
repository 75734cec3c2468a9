// Chooses the shirt or shorts card that a player wears.
#pragma once

#include "Classes/cards/ReplaceLayer.h"
#include "Classes/data/ClothesCard.h"

class ReplaceClothesLayer : public ReplaceLayer {
public:
    /// A ReplaceShirtLayer or a ReplaceShortsLayer. `worn` is the card that the player has on, or null.
    static ReplaceClothesLayer* create(CardKind kind, ClothesCard* worn);
    void init(CardKind clothes, ClothesCard* worn);

    /// The wearer. Set it before the screen enters the stage.
    void setRoleId(int id) { roleId = id; }

private:
    Traits traits() const override;
    SelectList* buildList() const override { return listCards(kind, current); }
    bool replacesSomething() const override;
    void send(BaseModel* pick) override;
    void applyAnswer(const std::string& body, const engine::Json& data) override;

    CardKind kind = CardKind::Shirt;
    engine::Ref<ClothesCard> current;
    int roleId = 0;
};

class ReplaceShirtLayer : public ReplaceClothesLayer {
public:
    static ReplaceShirtLayer* create(ShirtCard* worn)
    {
        return engine::create<ReplaceShirtLayer>(CardKind::Shirt, worn);
    }
};

class ReplaceShortsLayer : public ReplaceClothesLayer {
public:
    static ReplaceShortsLayer* create(ShortsCard* worn)
    {
        return engine::create<ReplaceShortsLayer>(CardKind::Shorts, worn);
    }
};
