/*
 * A button that lays out one Elite record: picture, stars, name, tries left, rewards, cost and
 * drops. init must supply the record first, because onEnter builds the whole content from it
 * without a check. Texts and small pictures are chained through append, which returns where the
 * next one starts, so rows fit together whatever their widths.
 */
#include "Classes/legacy/EliteWidget.h"

#include "Classes/core/Core.h"
#include "Classes/widgets/IconParts.h"

using namespace engine;

namespace {

constexpr Color kTextColor{60, 60, 60};
constexpr float kTextLeft = 154;

Label* caption(std::string text)
{
    return Label::create(std::move(text), font::trebuchet(26, kTextColor));
}

Label* number(int value, float size, Color color)
{
    return Label::create(std::to_string(value), font::trebuchet(size, color));
}

} // namespace

void EliteWidget::init(Elite* record)
{
    elite = record;
    setPictures("instance/eliteItemBg.png", "instance/eliteItemBg_f.png");
}

void EliteWidget::onEnter()
{
    Button::onEnter();
    show();
}

void EliteWidget::show()
{
    showPicture();
    showStars();
    showHeading();
    showRewardsAndCost();
    showDrops();
    if (elite->is_win != 0)
        place(Sprite::create("instance/done.png"), {.at = {146, getHeight() + 4}, .anchor = Anchor::TopRight});
}

void EliteWidget::showPicture()
{
    auto* frame = place(spriteOrBlank("instance/whiteIcon.png"), {.at = {74, 84}});
    // Order -1 puts the portrait behind its frame, which then covers the edges.
    frame->place(icon::portrait(elite->elite_pic), {.at = frame->getCentre(), .order = -1, .scale = 0.96f});
}

void EliteWidget::showStars()
{
    constexpr int kFullRating = 3;

    // Both rows use the same spots, x = 42, 72, 102 and so on, so earned stars cover the three of
    // the full rating from the left. The earned count is capped at icon::kMostStars.
    const auto addRow = [this](const char* picture, int count) {
        for (int i = 0; i < count; ++i)
            place(Sprite::create(picture), {.at = {42 + 30 * i, 20}, .order = 1});
    };
    addRow("instance/star1.png", kFullRating);
    addRow("instance/star2.png", std::min(elite->star, icon::kMostStars));
}

void EliteWidget::showHeading()
{
    constexpr float kY = 108;
    constexpr Color kRed{255, 0, 0};

    append(caption(elite->elite_name), {kTextLeft, kY});
    // The count and its unit follow the caption by the returned spots, so a longer number pushes
    // the unit along.
    const Vec2 timesAt = append(caption("今天剩余"), {442, kY});
    const Vec2 unitAt = append(number(elite->times_limit, 30, kRed), timesAt);
    append(caption("次"), unitAt);
}

void EliteWidget::showRewardsAndCost()
{
    constexpr float kRewardY = 70;
    constexpr float kCostY = 32;
    constexpr Color kExpColor{200, 66, 0};
    constexpr Color kStaminaColor{10, 99, 159};

    const auto addAmount = [this](const char* picture, Vec2 at, int amount, Color color) {
        // The inner append places the picture first, and its result is where the number goes.
        append(number(amount, 22, color), append(Sprite::create(picture), at));
    };
    const Vec2 expAt = append(caption("奖励:"), {kTextLeft, kRewardY});
    addAmount("instance/exp.png", expAt, elite->gain_exp, kExpColor);
    addAmount("home/coin.png", {342, kRewardY}, elite->gain_silver_coin, kTextColor);
    append(caption("消耗:"), {kTextLeft, kCostY});
    // Takes its x from the reward row, so that the stamina picture lines up below the experience
    // picture.
    addAmount("home/powerIcon.png", {expAt.x, kCostY}, elite->power_use, kStaminaColor);
}

void EliteWidget::showDrops()
{
    append(caption("掉落:"), {354, 32});
    Vec2 at{444, 34};
    for (const std::string& drop : split(elite->show_drop, ',')) {
        log("drop items=%s", drop.c_str());
        // A drop whose picture cannot be placed takes up no room: the next one goes to the same
        // spot instead of 60 further right.
        if (place(Sprite::create(format("icon/tiny/%s.png", drop.c_str())), {.at = at}))
            at.x += 60;
    }
}

Vec2 EliteWidget::append(Node* node, Vec2 at)
{
    constexpr float kGap = 4;

    place(node, {.at = at, .anchor = Anchor::Left});
    // A node 50 wide at x = 154 sends the next one to 208. A null node leaves the spot as it was,
    // so the row closes up.
    return node ? at + Vec2{node->getWidth() + kGap, 0} : at;
}
