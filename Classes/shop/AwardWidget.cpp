/*
 * Builds the rows of the gift and reward lists lazily: init() hands showWhenSeen() a closure, and
 * the status switch in it picks a claim button, a locked button or a mark when the row is built.
 * The `button` pointer is valid only while the row's contents exist, so getButton() builds them
 * first.
 */
#include "Classes/shop/AwardWidget.h"

#include "Classes/core/Core.h"
#include "Classes/shop/ItemStrip.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

Button* AwardWidget::getButton()
{
    // Without this, a row that has not yet come near the screen would look as if it had no button.
    buildNow();
    return button;
}

void AwardWidget::showWhenSeen(Award* award, Callback<> addParts)
{
    setUserObject(award);
    setPicture("act_level/bg.png");
    // The second callback drops the pointer when the contents are removed, since the button goes
    // with them.
    buildWhenSeen(
        [this, award, addParts = std::move(addParts)] {
            addItems(*award);
            addParts();
        },
        [this] { button = nullptr; });
}

void AwardWidget::addItems(const Award& award)
{
    const ListView* strip = place(buildItemStrip(award.award, 420, 24), {.at = {50, 20}});
    for (Widget* icon : strip->getItems())
        icon->setTouchEnabled(true);
}

void AwardWidget::addButton(const ButtonPictures& pictures)
{
    button = page::placeButton(*this, pictures, {.at = getCentre() + Vec2{230, -20}, .scale = 1.2f});
}

void AwardWidget::addClaimButton(Callback<Widget*> claim)
{
    addButton({"act_newbie/lq01.png", "act_newbie/lq02.png", "领取"});
    button->onTap(std::move(claim));
}

void AwardWidget::addLockedButton()
{
    addButton({"act_newbie/lq03.png", "act_newbie/lq03.png", "领取", 28, page::kLockedInk});
    button->setTouchEnabled(false);
}

void AwardWidget::addMark(std::string_view picture)
{
    place(Sprite::create(picture), {.at = getCentre() + Vec2{236, 0}});
}

void NewbieWidget::init(NewbiewAward* gift, Callback<Widget*> claim)
{
    setTouchEnabled(true);
    showWhenSeen(gift, [this, gift, claim = std::move(claim)] {
        place(Label::create(format("注册第%d日", gift->days), font::trebuchet(28)), {.at = getCentre() + Vec2{0, 96}});
        switch (gift->status) {
        case AwardStatus::Claimable: return addClaimButton(claim);
        case AwardStatus::Claimed: return addClaimedMark();
        case AwardStatus::NotReached: return addMark("act_newbie/notGet.png");
        case AwardStatus::NotDue: return addLockedButton();
        }
    });
}

void LevelWidget::init(LevelAward* reward, Callback<Widget*> claim)
{
    setTag(reward->level);
    showWhenSeen(reward, [this, reward, claim = std::move(claim)] {
        // Level 15 looks for act_level/15.png; without it the row logs the gap and shows the words
        // 15级奖励 instead.
        const std::string badge = format("act_level/%d.png", reward->level);
        if (!textures::load(badge))
            log("协议与图片资源不符，没有找到资源:%s", badge.c_str());
        place(page::pictureOrWords(badge, format("%d级奖励", reward->level), 28, page::kGoldInk),
              {.at = getCentre() + Vec2{0, 100}});

        // A status outside these three leaves the row with its items and heading only.
        switch (reward->status) {
        case AwardStatus::Claimable: return addClaimButton(claim);
        case AwardStatus::Claimed: return addClaimedMark();
        case AwardStatus::NotReached: return addLockedButton();
        default: return;
        }
    });
}
