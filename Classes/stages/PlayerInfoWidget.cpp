/*
 * Lays out one team member as a row: portrait and name, attack and defence, skill, worn items and
 * best clothes. Nothing but the button's pictures is set up front; the rest is built from the held
 * record when the row comes near the screen. The small icon helpers share one base and add only
 * what each kind of item has.
 */
#include "Classes/stages/PlayerInfoWidget.h"

#include "Classes/data/Quality.h"
#include "Classes/stages/ArenaParts.h"
#include "Classes/widgets/RoleWidget.h"

using namespace engine;
using namespace stages;

namespace {

constexpr float kCaptionX = 144;

// The percentages are strings, and both an empty one and "0" count as no bonus. Only these exact
// forms do: "0.0" would still be shown.
bool isBonus(const std::string& percent)
{
    return !percent.empty() && percent != "0";
}

// Joins the bonuses that exist. An attack of "10" with a defence of "0" gives "攻+10%", and with a
// defence of "5" it gives "攻+10% 防+5%". With neither, the text is empty and only the caption
// shows.
std::string skillEffect(const PlayerCardInfo& member)
{
    return (isBonus(member.v_atk) ? format("攻+%s%%", member.v_atk.c_str()) : "") +
           (isBonus(member.v_def) ? format(" 防+%s%%", member.v_def.c_str()) : "");
}

BaseIcon* wornIcon(int quality, const Sprite* picture)
{
    BaseIcon* icon = BaseIcon::create();
    icon->setQuality(quality);
    icon->setIconBySprite(picture);
    icon->setScale(0.8f);
    return icon;
}

BaseIcon* clothesIcon(int quality, const Sprite* picture, int level, int stars)
{
    BaseIcon* icon = wornIcon(quality, picture);
    icon->setRoleLevel(level);
    icon->setStar(stars);
    return icon;
}

// An id counts through all the effects of one grade before the next grade begins. kFirstId gives
// grade 1, effect 1, and kFirstId + kEffectCount gives grade 2, effect 1.
BaseIcon* shoesIcon(int shoesId)
{
    // Widened before the subtraction, so that an extreme id cannot overflow an int.
    const std::int64_t index = std::int64_t{shoesId} - Shoes::kFirstId;
    const auto grade = static_cast<int>(index / Shoes::kEffectCount + 1);
    const auto effect = static_cast<int>(index % Shoes::kEffectCount + 1);
    // The frame is looked up by name, so its sheet has to be loaded before the sprite is created.
    frames::addSheet("draw/icon/icons.plist");
    return wornIcon(quality::ofShoeGrade(grade), Sprite::createWithFrame(format("shoes/%d_%d.png", grade, effect)));
}

} // namespace

void PlayerInfoWidget::init(PlayerCardInfo* shown)
{
    member = shown;
    setPictures("ladder/itemBg1.png", "ladder/itemBg2.png");
}

void PlayerInfoWidget::onEnter()
{
    Button::onEnter();
    // Another player's team is as long as the server makes it, so the rows are built near the screen only.
    buildWhenSeen([this] {
        addIdentity();
        addValue(arena::kAttackIcon, 138, member->t_atk);
        addValue(arena::kDefenceIcon, 240, member->t_def);
        addSkill();
        addEquipment();
        addBestClothes();
    });
}

void PlayerInfoWidget::addIdentity()
{
    place(RoleWidget::create(member->card.get()), {.at = {72, 106}, .scale = 0.4f})->hiddenDetail();
    Row name(*this, {142, 176});
    name.add(text(member->card_name, 28, kBlack));
    name.add(text(format("LV.%d", member->card_level), 28, kInk), 20);
}

void PlayerInfoWidget::addValue(const char* icon, float x, int value)
{
    Row row(*this, {x, 130});
    if (Sprite* picture = row.add(Sprite::create(icon)))
        picture->setScale(0.8f);
    // The negative gap pulls the number back towards the icon.
    row.add(Label::create(std::to_string(value), font::arialRounded(24, {92, 16, 8})), -10);
}

void PlayerInfoWidget::addSkill()
{
    const auto addLine = [this](float y, const char* caption, std::string value) {
        Row line(*this, {kCaptionX, y});
        line.add(text(caption, 24, kInk));
        line.add(text(std::move(value), 24, kInk), 6);
    };
    addLine(94, "技能几率:", format("%s%%", member->v_rate.c_str()));
    addLine(64, "技能效果:", skillEffect(*member));
}

// An empty picture name means no shirt or shorts, and an id of 0 means no shoes. Each item has its
// own fixed place, so a missing one leaves a gap and the others do not move.
void PlayerInfoWidget::addEquipment()
{
    constexpr float kLine = 116;
    const PlayerCardInfo& worn = *member;
    if (!worn.j_pic.empty())
        place(clothesIcon(worn.j_quality, CommonUtil::buildShirtIcon(worn.j_pic), worn.j_level, worn.j_star),
              {.at = {382, kLine}});
    if (!worn.p_pic.empty())
        place(clothesIcon(worn.p_quality, CommonUtil::buildShortIcon(worn.p_pic), worn.p_level, worn.p_star),
              {.at = {472, kLine}});
    if (worn.shoes_id != 0)
        place(shoesIcon(worn.shoes_id), {.at = {562, kLine}});
}

// A best item's name is purple while the member wears that very item, judged by id, and grey
// otherwise.
void PlayerInfoWidget::addBestClothes()
{
    constexpr Color kWorn{128, 0, 127};
    constexpr Color kNotWorn{130, 130, 130};
    Row line(*this, {kCaptionX, 28});
    line.add(text("最佳球衣:", 24, kInk));
    line.add(text(member->best_jacket_name, 24, member->best_jacket == member->j_id ? kWorn : kNotWorn), 6);
    line.add(text("最佳球裤:", 24, kInk), 20);
    line.add(text(member->best_pants_name, 24, member->best_pants == member->p_id ? kWorn : kNotWorn), 6);
}
