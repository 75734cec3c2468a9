/*
 * Builds parts that the shop's screens have in common, from title plates to VIP marks. A title
 * plate and contentHeight divide the window between ticker and bottom bar, so a screen must give
 * both the same `lower`. The VIP parts still show something when the profile or a picture is
 * missing.
 */
#include "Classes/shop/ShopFrame.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/ProgressBar.h"
#include "engine/render/BitmapFont.h"

using namespace engine;

namespace shop {

float contentHeight(float lower)
{
    return windowSize().height - page::kTickerHeight - lower - kTitleRoom - page::kBottomBarHeight;
}

Sprite* addBackground(Node& screen, int order)
{
    return page::addGround(screen, "recharge/bg.png", page::kCreamShade, {.at = windowSize().centre(), .order = order});
}

Node* addTitlePlate(Node& screen, float lower)
{
    // The plate is 157 + 22 = 179 high and its top stands 22 above the ticker's lower edge. Its
    // bottom therefore lies 157 below that edge (with `lower` 0), just where the area measured by
    // contentHeight begins.
    constexpr float kOverlap = 22;
    const Size window = windowSize();
    ImageView* plate = ImageView::create(kTitlePlate);
    // Without its picture the plate keeps the room it takes, so that what lies on it stays on it.
    plate->setContentSize({window.width, kTitleRoom + kOverlap});
    return screen.place(plate, {.at = {window.width / 2, window.height - page::kTickerHeight + kOverlap - lower},
                                .anchor = Anchor::Top});
}

Node* addClosablePlate(Node& screen)
{
    Node* plate = addTitlePlate(screen);
    page::addButton(*plate, kCloseButton, {plate->getWidth() - 40, 2 * plate->getHeight() / 3 - 12},
                    [&screen] { screen.removeFromParent(); });
    return plate;
}

ListView* addListPage(Node& screen, std::string title, std::string_view background)
{
    page::addTitle(screen, std::move(title));
    page::addBackground(screen, background);
    ListView* list = screen.place(ListView::create({windowSize().width, page::contentHeight()}),
                                  {.at = {0, page::kBottomBarHeight}});
    list->setBounces(true);
    return list;
}

void addVipProgress(Node& parent, std::string background, std::string fill, const Placement& placement)
{
    // Without a profile the bar shows a default VipInfo. Its fill follows vip_rate out of 100,
    // while the words give the payments, such as "300/500".
    const SelfInfo* profile = DataCenter::getInstance()->selfInfo;
    const VipInfo vip = profile ? profile->vipInfo : VipInfo{};
    if (auto* bar =
            parent.place(ProgressBar::create(std::move(background), std::move(fill), vip.vip_rate, 100), placement))
        bar->setText(format("%d/%d", vip.total_pay, vip.next_pay));
}

Node* buildVipMark(int level)
{
    if (Sprite* mark = Sprite::create(format("vipAward/%d.png", level)))
        return mark;
    // Level 3 without its picture becomes "vip 3", in the number font if that loads and otherwise
    // as rimmed words.
    const std::string words = format("vip %d", level);
    if (BitmapFont::load(font::kNumbers))
        return BitmapLabel::create(font::kNumbers, words);
    return page::rimmedWords(words, 28, page::kGoldInk);
}

Sprite* addRing(Node& host, const Placement& placement)
{
    Sprite* ring = host.place(Sprite::create(), placement);
    // Overrides any position in the placement, so callers need to give only order, tag and
    // visibility.
    ring->setPosition(host.getCentre());
    ring->run(forever(AnimateUtil::actionWith("team/around.plist", 0.1f)));
    return ring;
}

} // namespace shop
