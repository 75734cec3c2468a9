/*
 * Slides two buttons out from the tapped point and runs their actions. The menu closes on a
 * broadcast that any touch sends, after opening the details, or when the page rebuilds itself.
 */
#include "Classes/select/MenuLayer.h"

#include "Classes/cards/CardSale.h"
#include "Classes/cards/DetailLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr char kCloseMenus[] = "closeMenuLayer";
constexpr float kSlide = 70;
constexpr int kDetailOrder = 4;

// A player counts as in use when in the team, clothes when they have a wearer; wearer id 0 means
// nobody.
bool isInUse(Card* card)
{
    if (const auto* player = as<RoleCard>(card))
        return player->isInTeam();
    return DataCenter::getInstance()->getWearerId(as<ClothesCard>(card)) != 0;
}

} // namespace

void MenuLayer::init(Card* tapped, Vec2 point)
{
    card = tapped;
    origin = point;
}

void MenuLayer::onEnter()
{
    Layer::onEnter(); // without the base screen's touch shield
    observe(kCloseMenus, &MenuLayer::close);
    listenToTouches({.began = [](const Touch&) {
        // The broadcast reaches this menu too, as it observes the same name. Returning false
        // leaves the touch unclaimed.
        post(kCloseMenus);
        return false;
    }});
    slideOut({"package/info01.png", "package/info02.png", "详情"}, -kSlide, {this, &MenuLayer::showInfo});
    slideOut({"package/sell01.png", "package/sell02.png", "出售"}, kSlide, {this, &MenuLayer::sell});
}

void MenuLayer::slideOut(const ButtonPictures& pictures, float distance, Callback<Widget*> tapped)
{
    Button* button = page::addButton(*this, pictures, origin, std::move(tapped));
    button->setZoomsWhenPressed(true);
    button->run(moveBy(0.3f, {distance, 0}));
}

void MenuLayer::showInfo()
{
    // The detail screen is added two levels up, not to the menu, because close removes the menu
    // right afterwards.
    if (Node* bag = getParent()->getParent(); bag && card)
        bag->addChild(DetailLayer::createFor(card), kDetailOrder);
    close();
}

void MenuLayer::sell()
{
    // Unlike showInfo, this leaves the menu open, so that it can receive the answer.
    if (isInUse(card))
        Toast::show("已上阵卡牌不能出售");
    else if (card)
        sale::send({card}, this);
}

void MenuLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    // The page rebuilds itself when its cards change, which is what closes the menu after a sale.
    sale::applyAnswer(body, tag, json);
}
