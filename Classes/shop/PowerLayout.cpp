/*
 * Asks for the status on each entry and builds its button and pictures only when the answer is
 * there. storeAnswer puts the status into the DataCenter and parseData redraws the page, where
 * isClaimable() reads it back, so the storing has to come first. A claim's answer takes the same
 * path and brings the new profile as well.
 */
#include "Classes/shop/PowerLayout.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

bool PowerLayout::isClaimable()
{
    constexpr int kClaimable = 2;
    return DataCenter::getInstance()->freePowerStatus == kClaimable;
}

void PowerLayout::onEnter()
{
    ActivityPage::onEnter();
    GameRequest::getInstance()->getFreePowerStatus(this);
}

void PowerLayout::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag != "getPower" && tag != "getPowerStatus")
        return;
    DataCenter& store = *DataCenter::getInstance();
    const Json& data = json["data"];
    // Only the answer to a claim is read for a profile; the status is taken from both.
    if (tag == "getPower")
        store.updateSelfInfo(data["user_info"]);
    store.updateFreePowerStatus(data["status"].textInt());
}

void PowerLayout::parseData(const std::string&, const std::string& tag, const Json& json)
{
    if (!isRunning() || (tag != "getPower" && tag != "getPowerStatus"))
        return;
    if (tag == "getPower")
        Toast::show("恢复体力+60");
    // The message appears only while there is nothing to claim, under the words for the next time.
    show(json["data"]["msg"].text());
}

void PowerLayout::show(const std::string& message)
{
    // The answer to a claim redraws a page that is already built.
    removeAllChildren();
    addTitle("act_power/titleText.png", 20);

    ScrollView* area = addScrollArea();
    buildButton(*area, message);
    area->place(Sprite::create("act_power/ren.png"), {.at = {area->getWidth() / 2, 456}});
    area->place(Sprite::create("act_power/tip.png"), {.at = {area->getWidth() / 2, 80}});
    announceRedDots();
}

void PowerLayout::buildButton(Node& area, const std::string& message)
{
    Button* button = page::addButton(area, {"act_power/b.png", "act_power/b.png"}, {area.getWidth() / 2, 230},
                                     [this] { GameRequest::getInstance()->getFreePower(this); });
    // Lets the scroll area beneath receive the touches as well.
    button->setSwallowsTouches(false);

    const Vec2 centre = button->getCentre();
    if (isClaimable()) {
        ImageView* caption = button->place(ImageView::create("act_power/eat.png"), {.at = centre});
        page::wordsWithoutPicture(*caption, "act_power/eat.png", "开始吃面", 32);
        caption->run(pulse());
    } else {
        button->place(Label::create("下次吃面时间", font::trebuchet(28, {108, 0, 14})), {.at = {centre.x, 70}});
        button->place(Label::create(message, font::trebuchet(30, kBlack)), {.at = {centre.x, 28}});
    }
}
