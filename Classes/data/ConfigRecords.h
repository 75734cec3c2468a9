// The rows of the configuration tables that the server sends.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/data/ListRecords.h"

#include <array>
#include <string>
#include <vector>

/// A row of the level table. Its columns "g0" to "g3" and "f0" to "f3" go by star, or for skills by skill quality.
class LevelConfig : public BaseModel {
public:
    static constexpr int kRoleKind = 1;
    static constexpr int kClothesKind = 2;
    static constexpr int kSkillKind = 3;
    static constexpr int kColumns = 4;

    void loadFromValue(const engine::Json& json) override;

    /// 0 for a star outside 0 to 3.
    int attackAt(int star) const;
    int defenceAt(int star) const;

    int t = 0;                               ///< kind
    int d = 0;                               ///< level
    int p = 0;                               ///< quality, or the skill's type
    int j = 0;                               ///< the total experience at which the level begins
    std::array<int, kColumns> g{};           ///< attack: a factor in percent for players, a value for shirts
    std::array<int, kColumns> f{};           ///< defence, likewise
    std::array<std::string, kColumns> gText; ///< skills only: the chance, in percent
    std::array<std::string, kColumns> fText; ///< skills only: the bonus, in percent
};

/// The player level at which a team position opens.
class PosLevel : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int pos = 0;
    int need_level = 0;
};

/// What a range of arena ranks is awarded.
class RankRuleItem : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int rankFrom = 0;
    int rankTo = 0;                  ///< 0 for a single rank
    std::vector<std::string> awards; ///< one packed item each
};

class VipAward : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int level = 0;
    std::string reward;
    std::string privilege;
    AwardStatus status = AwardStatus::Claimable;
    door::Sequence statusSetBy = door::current(); ///< the answer that last set the status
    std::vector<std::string> privileges;
    std::vector<std::string> rewards; ///< one packed item each
};

/// A tactic.
class Strategy : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int tid = 0;
    std::string t_name;
    std::string t_ico;
    std::string t_desc;
    int level = 0;
    int need_coin = 0; ///< for the next upgrade
    int type = 0;
};
