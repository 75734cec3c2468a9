// One kind of shoe from the configuration. The player owns pairs of a kind, not cards with ids of their own.
#pragma once

#include "Classes/data/BaseModel.h"

#include <string>

class Shoes : public BaseModel {
public:
    static constexpr int kFirstId = 30001;
    static constexpr int kEffectCount = 5;
    static constexpr int kTopGrade = 10;
    /// This many idle pairs make one of the next grade.
    static constexpr int kPairsToCombine = 3;

    /// "一" to "十"; empty for any other grade.
    static const char* gradeNumeral(int grade);

    void loadFromValue(const engine::Json& json) override;

    /// The series and the effect, such as "2_5", which name the shoe's icon frame and its large picture.
    std::string pictureCode() const;
    /// Such as "三级防御鞋"; empty when the grade or the effect is unknown.
    std::string formatName() const;
    /// Such as "提高防御6%"; empty when the effect is unknown.
    std::string formatEffect() const;

    int shoes_id = 0;
    int act_type = 0; ///< what it raises: attack, defence, skill chance, skill effect, or attack and defence
    int grade = 0;
    std::string name; ///< given by the store
    int effect = 0;   ///< percent
    int next_level = 0;
    int count = 1; ///< the pairs that the store's last query counted
    int tier = 0;  ///< the quality that its grade is shown in
};
