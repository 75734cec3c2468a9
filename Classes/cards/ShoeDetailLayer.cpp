/*
 * Shows one kind of shoes with its effect and, if asked to, the buttons to replace the pair or
 * take it off. Replacing opens a ReplaceShoesLayer for the same wearer, while taking off sends its
 * request from here, so roleId must be set before either button is used. storeAnswer applies the
 * answer to the team, and parseData closes the page.
 */
#include "Classes/cards/ShoeDetailLayer.h"

#include "Classes/cards/ReplaceShoesLayer.h"
#include "Classes/cards/ShoesWidget.h"
#include "Classes/cards/TeamChange.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void ShoeDetailLayer::init(Shoes* shown, bool offersChanges)
{
    shoes = shown;
    withButtons = offersChanges;
}

void ShoeDetailLayer::onEnter()
{
    BaseLayer::onEnter();
    show();
}

void ShoeDetailLayer::show()
{
    buildPage("detail/shoesDetail.png", shoes->name);
    upperPanel->showFace(ShoesWidget::create(shoes));
    const std::string effect = DataCenter::getInstance()->getShoesDesc(shoes->shoes_id);
    lowerPanel->place(Label::create(effect, font::trebuchet(26, kEffectColor, {506, 60})),
                      {.at = {50, 142}, .anchor = Anchor::TopLeft});
    buildButtons();
}

void ShoeDetailLayer::buildButtons()
{
    if (!withButtons)
        return addCloseButton();

    constexpr float kOffCentre = 150;
    constexpr int kNoShoes = 0;
    const float centre = windowSize().width / 2;
    page::addBarButton(*bar, ReplaceLayer::kReplacePictures, centre - kOffCentre,
                       {this, &ShoeDetailLayer::openReplacement});
    // Taking off is the same request as replacing, with 0 for the pair, the value that also marks
    // a player without shoes.
    page::addBarButton(*bar, {"detail/xx01.png", "detail/xx02.png", "卸下"}, centre + kOffCentre,
                       [this] { GameRequest::getInstance()->replaceShoes(roleId, kNoShoes, this); });
}

void ShoeDetailLayer::openReplacement()
{
    ReplaceShoesLayer* screen = ReplaceShoesLayer::create(shoes);
    screen->setRoleId(roleId);
    addChild(screen, kActionOrder);
}

void ShoeDetailLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    if (tag != "shoeReplace")
        return;
    teamChange::apply(json["data"]);
    teamChange::announceWearer(body);
}

void ShoeDetailLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    // The page showed the pair just taken off, so its buttons no longer apply.
    if (tag == "shoeReplace")
        removeFromParent();
}
