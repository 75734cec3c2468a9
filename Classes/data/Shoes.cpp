/*
 * Turns a configured shoe record into its picture code and display texts. Loading fills the
 * numbers and derives the quality tier from the grade; the name and effect texts then come from
 * bounded tables, so an unknown value gives an empty text.
 */
#include "Classes/data/Shoes.h"

#include "Classes/data/Fields.h"
#include "Classes/data/Quality.h"
#include "engine/base/Strings.h"

#include <cstdint>

using namespace engine;

namespace {

struct Effect {
    const char* name;
    const char* raises;
};

// Types count from 1, so 2 picks the second row; the default 0 and anything above 5 give null.
const Effect* findEffect(int actType)
{
    static constexpr Effect kEffects[Shoes::kEffectCount] = {
        {"攻击", "攻击"}, {"防御", "防御"}, {"爆发", "技能触发几率"}, {"效果", "技能触发效果"}, {"全能", "攻击防御各"},
    };
    return actType >= 1 && actType <= Shoes::kEffectCount ? &kEffects[actType - 1] : nullptr;
}

} // namespace

const char* Shoes::gradeNumeral(int grade)
{
    constexpr const char* kNumerals[kTopGrade] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    return grade >= 1 && grade <= kTopGrade ? kNumerals[grade - 1] : "";
}

void Shoes::loadFromValue(const Json& json)
{
    fields::always(json, "shoes_id", shoes_id);
    fields::always(json, "act_type", act_type);
    fields::always(json, "grade", grade);
    fields::always(json, "effect", effect);
    fields::always(json, "next_level", next_level);
    // Has to follow the grade's read, which it is derived from.
    tier = quality::ofShoeGrade(grade);
}

std::string Shoes::pictureCode() const
{
    // Ids run in groups of five, one series each: 30007 gives 6 / 5 + 1 = 2. Subtracting in 64
    // bits keeps a very low id from overflowing.
    const auto series = static_cast<int>((std::int64_t{shoes_id} - kFirstId) / kEffectCount + 1);
    return format("%d_%d", series, act_type);
}

std::string Shoes::formatName() const
{
    const char* numeral = gradeNumeral(grade);
    const Effect* kind = findEffect(act_type);
    return *numeral && kind ? format("%s级%s鞋", numeral, kind->name) : "";
}

std::string Shoes::formatEffect() const
{
    const Effect* kind = findEffect(act_type);
    return kind ? format("提高%s%d%%", kind->raises, effect) : "";
}
