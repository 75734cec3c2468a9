/*
 * Builds the common frame of the detail screens and picks the right screen for a card. buildPage
 * has to run before either button method, because both dereference the bar that it creates.
 * createFor tries a player first and takes everything else for clothes.
 */
#include "Classes/cards/DetailLayer.h"

#include "Classes/cards/ClothesDetailLayer.h"
#include "Classes/cards/RoleCardDetailLayer.h"
#include "Classes/core/Core.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

DetailLayer* DetailLayer::createFor(Card* card)
{
    if (auto* player = as<RoleCard>(card))
        return RoleCardDetailLayer::create(player);
    return ClothesDetailLayer::create(as<ClothesCard>(card));
}

bool DetailLayer::canBeWorkedOn(const Card& card)
{
    // Both conditions must hold: a card of another type is refused even if it has an id.
    return card.type == Card::kOrdinaryType && card.id != 0;
}

void DetailLayer::buildPage(std::string titlePicture, std::string name)
{
    constexpr float kLowerPanelY = 230;
    constexpr float kMargins = 160;

    page::addTitle(*this, std::move(titlePicture));
    page::addBackground(*this);
    upperPanel = CardPanel::create(std::move(name));
    lowerPanel = ImageView::create("detail/btmBg.png");
    // The scrolled height follows the two panels' own heights, with 160 added for the margins.
    ScrollView* area = page::addScrollArea(*this, upperPanel->getHeight() + lowerPanel->getHeight() + kMargins);
    area->place(upperPanel, {.at = {area->getWidth() / 2, CardPanel::kCentreY}});
    area->place(lowerPanel, {.at = {area->getWidth() / 2, kLowerPanelY}});
    bar = page::addBottomBar(*this, "detail/bottomBarBg.png");
}

void DetailLayer::addActionButtons(const Actions& actions)
{
    // The four places lie 156 to 158 apart, at 80, 236, 394 and 550, so leaving out the last
    // button does not shift the others.
    trainButton = page::addBarButton(*bar, {"team/btn_train.png", "team/btn_train_f.png", "升级"}, 80, actions.train);
    page::addBarButton(*bar, actions.specialPictures, 236, actions.special);
    page::addBarButton(*bar, {"team/btn_evolve.png", "team/btn_evolve_f.png", "升星"}, 394, actions.evolve);
    if (actions.replace)
        page::addBarButton(*bar, {"team/btn_replace.png", "team/btn_replace_f.png", "替换"}, 550, actions.replace);
}

void DetailLayer::addCloseButton()
{
    page::addBarButton(*bar, {"detail/gb01.png", "detail/gb02.png", "关闭"}, bar->getWidth() / 2,
                       [this] { removeFromParent(); });
}
