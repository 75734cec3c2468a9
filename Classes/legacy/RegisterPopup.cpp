/*
 * Fills in what the account form leaves to its subclasses: the pictures and heights of its parts,
 * and the texts above the fields. Both depend on the mode that create passes on to init, and the
 * texts go into the content node.
 */
#include "Classes/legacy/RegisterPopup.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"

using namespace engine;

namespace {

constexpr TextStyle kPlain = font::trebuchet(24, kBlack);

} // namespace

AccountPopup::Look RegisterPopup::getLook() const
{
    // These parts are the same in both modes. The action's fields keep their defaults unless a
    // mode below fills them.
    Look look{.panel = "account/bg1.png", .title = "account/zc.png", .titleY = 600, .accountY = 330, .passwordY = 230};
    if (mode == kRegister) {
        look.action = "account/zcbl01.png";
        look.actionPressed = "account/zcbl02.png";
        look.actionWords = "注册并登录";
    } else if (mode == kBind) {
        look.action = "account/zcbbd01.png";
        look.actionPressed = "account/zcbbd02.png";
        look.actionWords = "注册并绑定";
    }
    return look;
}

void RegisterPopup::buildTexts()
{
    constexpr float kOfferY = 486;

    if (mode == kRegister) {
        content->place(Label::create("注册账号登录后，新建角色可获得", kPlain),
                       {.at = {content->getWidth() / 2, kOfferY}});
        buildReward(238);
    } else if (mode == kBind) {
        buildAccountRow();
        content->place(Label::create("请尽快绑定账号，绑定可获得", kPlain),
                       {.at = {96, kOfferY}, .anchor = Anchor::Left});
        buildReward(218);
    }
}

void RegisterPopup::buildAccountRow()
{
    constexpr Color kAccountColor{21, 122, 0};

    const std::array row{Label::create("当前账号 ", kPlain),
                         Label::create(DataCenter::getInstance()->account, font::trebuchet(24, kAccountColor)),
                         Label::create(" 为临时账号", kPlain)};
    // Centres the three labels as one line. With widths of 100, 80 and 120, x goes back 150 from
    // the middle, and the labels then begin at -150, -50 and +30 from it.
    float x = content->getWidth() / 2;
    for (const Label* label : row)
        x -= label->getWidth() / 2;
    for (Label* label : row) {
        content->place(label, {.at = {x, 522}, .anchor = Anchor::Left});
        x += label->getWidth();
    }
}

void RegisterPopup::buildReward(float x)
{
    constexpr float kY = 432;
    constexpr Color kAmountColor{128, 0, 0};

    // The width is read right below, so a sprite has to be there even without the picture.
    auto* diamond = content->place(spriteOrBlank("home/diamond.png"), {.at = {x, kY}, .anchor = Anchor::Left});
    content->place(Label::create("500", font::trebuchet(26, kAmountColor)),
                   {.at = {x + diamond->getWidth() + 6, kY}, .anchor = Anchor::Left});
}
