/*
 * Builds everything once, in init: the badges and the breakdown are drawn with or without a card,
 * the heading, style and talent parts only with one. A text line is built from left to right, with
 * addText setting the first label by its left edge and addTextAfter reading that label's position
 * and width to set the next. No label is kept, so the panel does not follow later changes of the
 * card.
 */
#include "Classes/team/PlayerPanel.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Quality.h"

using namespace engine;

namespace {

constexpr Color kDark{20, 20, 20};
constexpr Color kGrey{150, 150, 150};
constexpr Color kPurple{128, 0, 127};
constexpr Color kAttackRed{105, 15, 17};
constexpr Color kDefenceBlue{16, 15, 83};
// Indexed by card quality minus one, so quality 3 is purple. It needs an entry for each quality
// that quality::isValid accepts.
constexpr Color kNameColors[] = {{50, 150, 40}, {40, 100, 180}, kPurple, {220, 106, 20}};
constexpr float kLeft = 18;

// Pairs a caption with a pointer to the card's field, so that the table below is constant and the
// number is read from whichever card is drawn.
struct Source {
    const char* caption;
    int RoleCard::*value;
};

struct Column {
    float x;
    Color color;
    Source rows[5];
};

// Each column must fill all five rows: a row left out would have a null caption and a null member
// pointer, which valueText would read through.
constexpr Column kBreakdown[] = {
    {8,
     kAttackRed,
     {{"球员", &RoleCard::b_atk},
      {"球衣", &RoleCard::j_atk},
      {"球鞋", &RoleCard::x_atk},
      {"战术", &RoleCard::z_atk},
      {"等级", &RoleCard::l_atk}}},
    {144,
     kDefenceBlue,
     {{"球员", &RoleCard::b_def},
      {"球裤", &RoleCard::p_def},
      {"球鞋", &RoleCard::x_def},
      {"战术", &RoleCard::z_def},
      {"等级", &RoleCard::l_def}}},
};
constexpr int kRowsOnPlates = 2;

// Empty without a card, so the captions keep their places and simply have no number after them.
std::string valueText(const RoleCard* card, int RoleCard::*value)
{
    return card ? std::to_string(card->*value) : "";
}

} // namespace

void PlayerPanel::init(const RoleCard* card)
{
    setPicture("team/image11.png");
    showBadge("team/image6.png", 62, "进攻", kAttackRed, valueText(card, &RoleCard::t_atk));
    showBadge("team/image5.png", 202, "防守", kDefenceBlue, valueText(card, &RoleCard::t_def));
    place(Sprite::create("team/image4.png"), {.at = {getWidth() / 2 - 4, 342}});
    for (const int y : {220, 172, 100})
        place(Sprite::create("team/image12.png"), {.at = {getWidth() / 2, y}});
    showBreakdown(card);
    if (card) {
        showHeading(*card);
        showStyle(*card);
        showTalent(*card);
    }
}

Label* PlayerPanel::addText(std::string text, float size, Color color, Vec2 at, int order)
{
    return place(Label::create(std::move(text), font::trebuchet(size, color)),
                 {.at = at, .anchor = Anchor::Left, .order = order});
}

// The neighbour must be anchored at its left, as addText's labels are, because its position plus
// width is taken as its right edge. At x 18 and 60 wide, it puts the new text at 82.
Label* PlayerPanel::addTextAfter(const Label* neighbour, std::string text, float size, Color color)
{
    return addText(std::move(text), size, color, neighbour->getPosition() + Vec2{neighbour->getWidth() + 4, 0});
}

void PlayerPanel::showHeading(const RoleCard& card)
{
    // The check comes before the lookup, so a quality outside the table gives a dark name and
    // reads nothing beyond the array.
    const Color nameColor = quality::isValid(card.card_quality) ? kNameColors[card.card_quality - 1] : kDark;
    addTextAfter(addText(card.card_name, 30, nameColor, {kLeft, 516}), format("lv.%d", card.card_level), 26, kDark);
}

void PlayerPanel::showBadge(const char* picture, float x, const char* caption, Color color, std::string total)
{
    // The words are placed from the badge's corner.
    Sprite* badge = place(spriteOrBlank(picture), {.at = {x, 418}});
    const float middle = badge->getWidth() / 2;
    badge->place(Label::create(caption, font::trebuchet(24, color)), {.at = {middle, 48}});
    badge->place(Label::create(std::move(total), {.size = 24, .font = "Arial"}), {.at = {middle, 14}});
}

void PlayerPanel::showBreakdown(const RoleCard* card)
{
    for (const Column& column : kBreakdown) {
        for (int row = 0; row < std::ssize(column.rows); ++row) {
            // Rows go down in steps of 30: the first is at 366, the fifth at 246.
            const Vec2 at{column.x, 366 - 30 * row};
            const bool onPlate = row < kRowsOnPlates;
            if (onPlate)
                place(Sprite::create("team/image7.png"), {.at = at - Vec2{2, 0}, .anchor = Anchor::Left});
            // The first two rows have a plate behind them, so their captions are white and one
            // order higher than the plate.
            const Label* caption = addText(column.rows[row].caption, 22, onPlate ? kWhite : kDark, at, onPlate ? 1 : 0);
            addTextAfter(caption, valueText(card, column.rows[row].value), 22, column.color);
        }
    }
}

void PlayerPanel::showStyle(const RoleCard& card)
{
    constexpr const char* kStyles[] = {"攻击型", "防御型", "综合型"};
    // Zero is no style: if the lookup leaves it as it is, the words below end after their caption.
    int type = 0;
    int skillQuality = 0;
    DataCenter::getSkillTypeAndQualityBySkillId(type, skillQuality, card.init_skill);
    addText(format("风格:%s", type >= 1 && type <= 3 ? kStyles[type - 1] : ""), 26, kDark, {kLeft, 196});
    // The name is shown either way, and only its colour tells whether the flag is set: purple if
    // so, otherwise grey.
    addText(format("最佳球衣:%s", card.best_jacket_name.c_str()), 22, card.j_isbest != 0 ? kPurple : kGrey,
            {kLeft, 150});
    addText(format("最佳球裤:%s", card.best_pants_name.c_str()), 22, card.p_isbest != 0 ? kPurple : kGrey,
            {kLeft, 120});
}

void PlayerPanel::showTalent(const RoleCard& card)
{
    const Label* chance =
        addTextAfter(addText("天赋:", 22, kDark, {kLeft, 80}), format("%s%%", card.v_rate.c_str()), 22, kDark);
    addTextAfter(chance, "几率触发", 20, kDark);

    // Hangs a line below the chance value, not below its caption, so the bonuses move sideways
    // with the caption's width. The value stands at 80, so the distances 26 and 52 give heights of
    // 54 and 28.
    const auto addBonus = [&](const char* caption, const std::string& percent, float below) {
        addTextAfter(addText(caption, 20, kDark, chance->getPosition() - Vec2{0, below}),
                     format("+%s%%", percent.c_str()), 20, kDark);
    };
    addBonus("攻击能力", card.v_atk, 26);
    addBonus("防守能力", card.v_def, 52);
}
