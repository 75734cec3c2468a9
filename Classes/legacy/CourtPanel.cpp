/*
 * Shows one player of a replay, with name, level, stars, attack and defence, on a panel for either
 * side of the court. Two sets of columns fit the same parts to the two sides. Call init first,
 * since it picks the side and makes the labels that showPlayer and showValues fill.
 */
#include "Classes/legacy/CourtPanel.h"

#include "Classes/core/Core.h"
#include "Classes/data/Replay.h"
#include "Classes/widgets/IconParts.h"

using namespace engine;

namespace {

// Horizontal places on a panel; titles and values are indexed by Stat.
struct Columns {
    float name;
    float level;
    float firstStar;
    float starPitch;
    std::array<float, 2> titles;
    std::array<float, 2> values;
};

constexpr Columns kBtmColumns{
    .name = 112, .level = 182, .firstStar = 26, .starPitch = 26, .titles = {24, 142}, .values = {44, 160}};
// The negative pitch runs the stars leftwards: 180, 154, 128 and so on.
constexpr Columns kUpColumns{
    .name = 160, .level = 78, .firstStar = 180, .starPitch = -26, .titles = {58, 178}, .values = {76, 198}};

} // namespace

void CourtPanel::init(bool bottom, int quality, float levelY)
{
    constexpr Size kSizeWithoutPicture{270, 130};
    constexpr std::array kTitles{"攻:", "防:"};
    constexpr float kRowY = 28;

    // Set before anything else, as the anchor, the picture and the columns depend on it.
    isBtm = bottom;
    setContentSize(kSizeWithoutPicture);
    setAnchor(isBtm ? Anchor::Left : Anchor::Right);
    setQuality(quality);

    const Columns& x = isBtm ? kBtmColumns : kUpColumns;
    nameLabel = place(Label::create("", font::trebuchet(26)), {.at = {x.name, 70}});
    levelLabel = place(BitmapLabel::create("fonts/level.fnt"), {.at = {x.level, levelY}});
    for (const Stat stat : {kAttack, kDefence}) {
        rows[stat].title = place(Label::create(kTitles[stat], font::trebuchet(24)), {.at = {x.titles[stat], kRowY}});
        rows[stat].value = place(BitmapLabel::create(font::kNumbers),
                                 {.at = {x.values[stat], kRowY}, .anchor = Anchor::Left, .scale = 12 / 13.f});
    }
}

void CourtPanel::setQuality(int quality)
{
    // The pictures are named after the way they point.
    setPicture(isBtm ? format("replay/rightBg%d.png", quality) : format("replay/leftBg%d.png", quality));
}

void CourtPanel::showPlayer(const Member& member)
{
    nameLabel->setText(member.card_name);
    levelLabel->setText(format("LV.%d", member.card_level));

    const Columns& x = isBtm ? kBtmColumns : kUpColumns;
    // The count is capped at kMostStars, and 0 or less draws none. New stars join those already
    // there, so call removeStars before showing another player. A star without a sprite is not
    // recorded.
    for (int i = 0; i < std::min(member.star, icon::kMostStars); ++i)
        if (auto* star = place(Sprite::create("detail/x.png"), {.at = {x.firstStar + i * x.starPitch, 104}}))
            starSprites.push_back(star);
}

void CourtPanel::showValues(const std::array<int, 2>& values)
{
    for (const Stat stat : {kAttack, kDefence})
        rows[stat].value->setText(std::to_string(values[stat]));
}

void CourtPanel::removeStars()
{
    // The list is emptied as the loop takes it over, so no removed star stays in it and a second
    // call does nothing.
    for (Sprite* star : std::exchange(starSprites, {}))
        star->removeFromParent();
}
