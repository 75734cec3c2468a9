/*
 * Draws one ranking row: the rank as a medal or a number, then the player or a vacant face. The
 * row's size is fixed on entering, and its contents follow when it comes near the screen.
 */
#include "Classes/stages/RankListWidget.h"

#include "Classes/core/SpriteOrBlank.h"
#include "Classes/stages/ArenaParts.h"

using namespace engine;
using namespace stages;

namespace {

constexpr float kRowHeight = 140;
constexpr Vec2 kRankAt{78, 70};
constexpr Vec2 kAvatarAt{212, 70};
constexpr int kMedals = 3;

} // namespace

void RankListWidget::onEnter()
{
    Widget::onEnter();
    // Set before anything is built, so that the list can lay out rows which are still empty.
    setContentSize({windowSize().width, kRowHeight});
    // A long ranking builds the rows near the screen only.
    buildWhenSeen([this] {
        addRank();
        // A userid of 0 marks a place that nobody holds, so there is no name or value to show.
        if (rank->userid != 0)
            addPlayer();
        else
            place(Sprite::create(arena::kVacantFace), {.at = kAvatarAt});
        arena::addSeparator(*this);
    });
}

// Rank 2 tries ranklist/2.png and is done if the picture was placed. Rank 4, or a medal without
// its picture, goes on to the written number.
void RankListWidget::addRank()
{
    // A medal carries its rank; without its picture, the rank is written as the others are.
    if (rank->no >= 1 && rank->no <= kMedals &&
        place(Sprite::create(format("ranklist/%d.png", rank->no)), {.at = kRankAt}))
        return;
    const bool own = rank->userid == profile().userid;
    Sprite* backing = place(spriteOrBlank(own ? "ranklist/self.png" : "ranklist/other.png"), {.at = kRankAt});
    backing->place(Label::create(std::to_string(rank->no), font::verdana(40)), {.at = backing->getCentre()})
        ->setOutline({170, 0, 0}, 1);
}

void RankListWidget::addPlayer()
{
    constexpr TextStyle kValueStyle = font::trebuchet(26, {78, 16, 8});
    place(arena::avatar(*rank), {.at = kAvatarAt});
    Row name(*this, {298, 92});
    name.add(arena::vipBadge(rank->vip_level, 0.8f));
    name.add(text(rank->nickname, 28, {132, 2, 11}), 6);
    arena::addValue(*this, arena::kAttackIcon, {298, 44}, rank->base_attack, kValueStyle);
    arena::addValue(*this, arena::kDefenceIcon, {428, 44}, rank->base_append, kValueStyle);
}
