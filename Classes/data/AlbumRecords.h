// The album: the catalogue's entries, and the full cards that are shown when an entry is opened.
#pragma once

#include "Classes/data/ClothesCard.h"
#include "Classes/data/RoleCard.h"

class AlbumRole : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int card_id = 0;
    std::string card_name;
    std::string card_ico;
    int card_quality = 0;
};

class AlbumClothes : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int card_id = 0;
    std::string name;
    std::string pic;
    int quality = 0;
    int type = 0; ///< 1 shirt, 2 shorts
};

/// Every detail answer is merged into the same card, which starts as an ordinary one of level 1.
class AlbumRoleInfo : public BaseModel {
public:
    AlbumRoleInfo();

    void loadFromValue(const engine::Json& json) override;

    engine::Ref<RoleCard> card = engine::makeRef<RoleCard>();
};

/// The same for clothes; `kind` is set before the detail is requested.
class AlbumClothesInfo : public BaseModel {
public:
    AlbumClothesInfo();

    void loadFromValue(const engine::Json& json) override;

    /// The card that `kind` selects, or null.
    ClothesCard* selected() const;

    int kind = 0; ///< 1 shirt, 2 shorts
    engine::Ref<ShirtCard> shirt = engine::makeRef<ShirtCard>();
    engine::Ref<ShortsCard> shorts = engine::makeRef<ShortsCard>();
};
