// The signed-in player's profile. Answers often carry only the keys that changed, so everything here is merged, key by
// key, and a value is taken only from an answer at least as new as the one that last set it.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/data/BaseModel.h"

#include <string>
#include <vector>

class VipInfo : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int next_vip = 0;
    int total_pay = 0;
    int next_pay = 0;
    int vip_rate = 0; ///< percent of the way to the next level
};

class MonthInfo : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int type = 0;
    std::vector<std::string> award; ///< one packed item each
    int days_remain = 0;
};

class SelfInfo : public BaseModel {
public:
    /// Also updates the store's shoes, materials, formulas and boxes, and announces what changed: "topInfoChange" last.
    /// A key that a newer answer has set keeps its value.
    void loadFromValue(const engine::Json& json) override;
    /// Whether the answer in hand may set the value under this key of the profile ("current_power", "props.3").
    bool wouldTake(std::string_view key) const;
    /// Sets the value under this key as an answer would, from a count that another answer carries apart or that the
    /// game works out itself (the mails left to read), so that an answer sent before, landing later, cannot bring
    /// back its own count. Tells whether it did: nothing changes when a newer answer has set the value.
    bool set(std::string_view key, int& field, int value);

    int userid = 0;
    std::string nickname;
    int role_level = 0;
    int total_exp = 0;
    std::string face;
    int face_quality = 0;
    int star = 0;
    int total_pay = 0;
    int vip_level = 0;
    int battle_card_num = 0; ///< open team positions
    int next_level_exp = 0;
    int level_rate = 0; ///< percent of the way to the next level
    int n_exp = 0;      ///< the experience that this level spans
    int c_exp = 0;      ///< and how much of it is gained
    int current_power = 0;
    int next_restore_time = 0;
    int silver_coin = 0;
    int stone = 0; ///< diamonds

    // How far the campaign and the challenge have come.
    int plan_sheet_id = 0;
    int plan_chapter_id = 0;
    int plan_task_id = 0;
    int plan_elite_id = 0;
    std::string elite_copy_plan;
    std::string act_copy_plan;
    std::string elite_copy_left_info;
    std::string act_copy_left_info;

    // Fragments.h finds these by item code.
    int general_jacket_fragment = 0;
    int general_pants_fragment = 0;
    int purple_jacket_fragment = 0;
    int purple_pants_fragment = 0;
    int orange_jacket_fragment = 0;
    int orange_pants_fragment = 0;
    int green_role_card_fragment = 0;
    int blue_role_card_fragment = 0;
    int purple_role_card_fragment = 0;
    int orange_role_card_fragment = 0;

    int arena_challenge_times = 0; ///< fights left today
    int today_buy_arena = 0;       ///< purchases left today
    int today_buy_power = 0;
    int first_vip_gift = 0; ///< 0 no recharge yet, 1 claimable, 2 claimed
    int new_email = 0;
    int draw_left = 0;
    int power_stone = 0; ///< the price of the next stamina purchase
    VipInfo vipInfo;
    int pay_30 = 0; ///< 0 while the first recharge of this amount is still doubled
    int pay_200 = 0;
    int pay_500 = 0;
    int points_n = 0;  ///< arena points
    int s_manual = 0;  ///< training manuals
    int exc_stone = 0; ///< the next coin exchange: its price, its yield, and how many are left today
    int exc_coin = 0;
    int exc_times = 0;
    int skip_fight = 0;
    MonthInfo monthInfo;

private:
    /// Reads the key when present and when the answer is new enough; `stampKey` names it when it is not the key.
    template <class Field>
    bool take(const engine::Json& json, std::string_view key, Field& field, std::string_view stampKey = {});
    void loadIdentity(const engine::Json& json);
    void announceLevelUp() const;
    void loadResources(const engine::Json& json);
    void loadFragmentsAndShoes(const engine::Json& json);
    void loadProgress(const engine::Json& json);
    void loadShopState(const engine::Json& json);
    void loadVipProgress(const engine::Json& json);

    door::Stamps stamps;
};
