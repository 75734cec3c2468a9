/*
 * Shows the player's remaining skips and power purchases, with a countdown that setText renews
 * every half second. The end of a touch removes it.
 */
#include "Classes/home/PowerTipLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/Profile.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

// VIP 5 still sees a number; from VIP 6 the line says unlimited.
constexpr int kLastVipWithLimitedSkips = 5;
constexpr int kCountdownMargin = 30;
constexpr float kLinePitch = 34;

} // namespace

void PowerTipLayer::onEnter()
{
    Layer::onEnter();
    listenToTouches({.ended = {this, &Node::removeFromParent}});
    Sprite* panel = page::addGround(*this, "home/tipBg.png", page::kNightShade,
                                    {.at = {getWidth() / 2, getHeight() - 80}, .anchor = Anchor::Top});

    const std::string lines[] = {
        profileValue(&SelfInfo::vip_level) > kLastVipWithLimitedSkips
            ? "剩余可跳过战报次数:无限制"
            : format("剩余可跳过战报次数: %d", profileValue(&SelfInfo::skip_fight)),
        format("今日还可购买体力次数: %d", profileValue(&SelfInfo::today_buy_power)),
        "每5分钟自动恢复1点体力",
        "距离下次恢复体力还有:",
    };
    // The four lines lie at 164, 130, 96 and 62, which leaves y at 28 for the countdown.
    float y = 164;
    for (const std::string& line : lines) {
        panel->place(Label::create(line, font::trebuchet(24)), {.at = {20, y}, .anchor = Anchor::Left});
        y -= kLinePitch;
    }
    countdownLabel = panel->place(Label::create("", font::trebuchet(24)), {.at = {panel->getWidth() / 2, y}});
    schedule(&PowerTipLayer::setText, 0.5f);
}

void PowerTipLayer::setText()
{
    // With a restore time of 1000 and the clock at 990, this gives 40, so zero is reached at 1030.
    // The sum is made in 64 bits so that it cannot overflow an int.
    const std::int64_t remaining =
        std::int64_t{profileValue(&SelfInfo::next_restore_time)} + kCountdownMargin - serverClock::seconds();
    // Past zero the last text stays until the profile holds a later restore time.
    if (remaining >= 0)
        countdownLabel->setText(CommonUtil::formatSeconds(static_cast<int>(remaining)));
}
