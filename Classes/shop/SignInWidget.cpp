/*
 * Lays out one award step around a middle line at y 100, building its contents only when the list
 * brings it near the screen.
 */
#include "Classes/shop/SignInWidget.h"

#include "Classes/core/Core.h"
#include "Classes/shop/ItemStrip.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void SignInWidget::init(const TotalLoginAward& award, Callback<Widget*> claim)
{
    constexpr float kLine = 100;
    // The size is set at once, so that the step takes its 200 units of height in the list before
    // anything in it is built. The award is captured by copy, because show may run long after
    // init.
    setContentSize({windowSize().width, 2 * kLine});
    // A long list builds the steps near the screen only, and forgets those far away with their glowing items.
    buildWhenSeen([this, award, claim = std::move(claim)] { show(award, claim); }, [] {});
}

void SignInWidget::show(const TotalLoginAward& award, const Callback<Widget*>& claim)
{
    constexpr float kLine = 100;
    const bool claimable = award.status == AwardStatus::Claimable;

    Node* badge = place(ImageView::create("signin/tsbg.png"), {.at = {50, kLine}});
    badge->place(Label::create(std::to_string(award.login_days), font::trebuchet(54)),
                 {.at = badge->getCentre() - Vec2{0, 6}});
    if (claimable)
        place(Sprite::create("signin/d.png"), {.at = badge->getPosition() - Vec2{0, 20}});

    place(buildItemStrip(award.award, 400, 4), {.at = {110, 20}});

    // Every status other than Claimable gets the same picture in the button's place.
    if (claimable)
        page::addButton(*this, {"signin/btn_get.png", "signin/btn_get_f.png", "领取"}, {568, kLine}, claim)
            ->setZoomsWhenPressed(true);
    else
        place(Sprite::create("signin/wwc.png"), {.at = {564, kLine}});
    place(Sprite::create("signin/line.png"), {.at = {getWidth() / 2, 0}});
}
