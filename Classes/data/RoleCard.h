// A player card, and the state of its special training.
#pragma once

#include "Classes/data/Card.h"

class TrainData : public BaseModel {
public:
    /// Takes the data of a "trainData" answer, which sets both halves, or a whole "roleTrain" answer, which sets one.
    void loadFromValue(const engine::Json& json) override;

    std::string attack_ratio;
    std::string atkEff;
    int atk_apt = 0; ///< training level
    int atkRate = 0; ///< percent of the way to the next one

    std::string append_ratio;
    std::string defEff;
    int def_apt = 0;
    int defRate = 0;

private:
    void loadAttack(const engine::Json& json);
    void loadDefence(const engine::Json& json);
};

class RoleCard : public Card {
public:
    static constexpr CardKind kKind = CardKind::Role;
    static constexpr int kLastPosition = 10;

    void loadFromValue(const engine::Json& json) override;

    CardKind getKind() const override { return kKind; }
    const std::string& getName() const override { return card_name; }
    const std::string& getPicture() const override { return card_ico; }
    int getLevel() const override { return card_level; }
    int getTotalExp() const override { return card_total_exp; }
    int getTotalCoin() const override { return card_total_coin; }

    bool isInTeam() const { return card_pos != 0; }
    /// The id of the shirt or shorts card that he wears; 0 for none.
    int wornId(CardKind clothes) const { return clothes == CardKind::Shirt ? jacket_id : pants_id; }

    int card_pos = 0; ///< 1 to 10, or 0 outside the team
    int card_level = 0;
    int card_total_exp = 0;
    int card_total_coin = 0;
    int jacket_id = 0;
    int pants_id = 0;
    int shoes_id = 0;
    std::string card_name;
    std::string card_ico;
    int init_skill = 0;
    std::string best_pos;
    int base_attack = 0;
    int base_append = 0;  ///< "append" is the server's word for defence
    int attack_ratio = 0; ///< percent
    int append_ratio = 0;
    int best_jacket = 0;
    std::string best_jacket_name;
    int j_isbest = 0;
    int best_pants = 0;
    std::string best_pants_name;
    int p_isbest = 0;
    TrainData trainData; ///< not touched by loadFromValue

    // The totals (t), and their parts from the player (b), shirt (j), shorts (p), shoes (x), level (l) and tactics (z).
    int t_atk = 0;
    int b_atk = 0;
    int j_atk = 0;
    int x_atk = 0;
    int l_atk = 0;
    int z_atk = 0;
    int t_def = 0;
    int b_def = 0;
    int p_def = 0;
    int x_def = 0;
    int l_def = 0;
    int z_def = 0;
};
