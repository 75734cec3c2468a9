// Another player's profile, as the rankings and the arena show it.
#pragma once

#include "Classes/data/RoleCard.h"

class PlayerTotalInfo : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    std::string face;
    int face_quality = 0;
    int star = 0;
    int role_level = 0;
    std::string nickname;
    int t_atk = 0;
    int t_def = 0;
    int vip_level = 0;
    std::string t_sheet; ///< the section, chapter and challenge reached
    std::string t_chapter;
    std::string t_elite;
};

/// One member of his team, with the shirt (j) and shorts (p) that the member wears.
class PlayerCardInfo : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    std::string card_name;
    std::string card_ico;
    int card_level = 0;
    int card_quality = 0;
    int card_pos = 0;
    int star = 0;
    int t_atk = 0;
    int t_def = 0;
    std::string v_rate;
    std::string v_atk;
    std::string v_def;
    int best_jacket = 0;
    std::string best_jacket_name;
    int best_pants = 0;
    std::string best_pants_name;
    int j_id = 0;
    std::string j_pic; ///< empty when none is worn
    int j_quality = 0;
    int j_level = 0;
    int j_star = 0;
    int p_id = 0;
    std::string p_pic;
    int p_quality = 0;
    int p_level = 0;
    int p_star = 0;
    int shoes_id = 0;
    engine::Ref<RoleCard> card = engine::makeRef<RoleCard>(); ///< the member as a card face needs him

private:
    void fillCard();
};

class PlayerInfo : public BaseModel {
public:
    /// Adds to `cards`, so a record is loaded once.
    void loadFromValue(const engine::Json& json) override;

    PlayerTotalInfo totalInfo;
    engine::Vector<PlayerCardInfo> cards;
};
