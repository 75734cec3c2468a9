/*
 * Builds the page of one player card and builds it again when that card is reported as changed.
 * onEnter subscribes to "oneRoleChange" and calls show, which clears the old page and lays out
 * face, description, abilities and buttons in turn. The buttons open the screens for training,
 * enhancing, evolving and replacing as children at kActionOrder, which is how show tells them from
 * the parts of the page.
 */
#include "Classes/cards/RoleCardDetailLayer.h"

#include "Classes/cards/ReplaceRoleLayer.h"
#include "Classes/cards/RoleEnhanceLayer.h"
#include "Classes/cards/RoleEvolveLayer.h"
#include "Classes/cards/RoleTrainLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/RoleWidget.h"

using namespace engine;

namespace {

/// Names the clothes that suit the player best, in purple while he wears them.
Label* bestClothesLabel(const std::string& team, const char* garment, bool worn)
{
    constexpr Color kWorn{128, 0, 127};
    constexpr Color kNotWorn{150, 150, 150};
    // Without a team name the text is empty, but the label still exists, so the caller can place
    // another one after it.
    return Label::create(team.empty() ? "" : team + garment, font::trebuchet(26, worn ? kWorn : kNotWorn));
}

} // namespace

void RoleCardDetailLayer::onEnter()
{
    BaseLayer::onEnter();
    observe("oneRoleChange", &RoleCardDetailLayer::cardInfoUpdated);
    show();
}

void RoleCardDetailLayer::show()
{
    for (Node* child : getChildrenOf<Node>()) {
        // Screens opened from the buttons stay: the change that calls for a rebuild can come from
        // one of them while it is open.
        if (child->getOrder() < kActionOrder)
            child->removeFromParent();
    }
    buildPage("detail/roleDetail.png", card->card_name);
    buildFace();
    buildDescription();
    if (card->type == Card::kOrdinaryType)
        buildAbilities();
    buildButtons();
}

void RoleCardDetailLayer::buildFace()
{
    RoleWidget* face = RoleWidget::create(card.get());
    face->setShowServerValue(showServerValue);
    upperPanel->showFace(face)->hiddenBar();
}

void RoleCardDetailLayer::buildDescription()
{
    constexpr Size kBox{224, 340};
    Label* text = Label::create(card->card_desc, font::trebuchet(24, kDescriptionColor, {kBox.width, 0}));
    // At least as tall as the box, so that a short text starts at the top edge: a text 100 high
    // gives 340, while one 500 high gives 500 and scrolls.
    const float innerHeight = std::max(text->getHeight(), kBox.height);
    ScrollView* box = upperPanel->place(ScrollView::create(kBox), {.at = {350, 70}});
    box->setContainerSize({kBox.width, innerHeight});
    box->place(text, {.at = {0, innerHeight}, .anchor = Anchor::TopLeft});
}

void RoleCardDetailLayer::buildAbilities()
{
    constexpr float kIconX = 36;
    constexpr float kTextX = 76;
    constexpr float kClothesY = 82;

    const std::string ratios = format("攻击品质 %d 防御品质 %d", card->attack_ratio, card->append_ratio);
    upperPanel->place(Label::create(ratios, font::trebuchet(22, {20, 20, 20})),
                      {.at = {50, 44}, .anchor = Anchor::Left});

    const std::string talent = DataCenter::getInstance()->getSkillInfoByLevel(card->card_level, card->init_skill);
    lowerPanel->place(Sprite::create("detail/tianfu.png"), {.at = {kIconX, 154}});
    lowerPanel->place(Label::create(talent, font::trebuchet(26, kEffectColor)),
                      {.at = {kTextX, 150}, .anchor = Anchor::Left});

    lowerPanel->place(Sprite::create("detail/equipment.png"), {.at = {kIconX, kClothesY}});
    const Label* shirt = lowerPanel->place(bestClothesLabel(card->best_jacket_name, "上衣", card->j_isbest != 0),
                                           {.at = {kTextX, kClothesY}, .anchor = Anchor::Left});
    // Placed relative to the shirt's label, because the width of that text varies with the team
    // name.
    page::placeAfter(shirt, bestClothesLabel(card->best_pants_name, "裤子", card->p_isbest != 0), 20);
}

void RoleCardDetailLayer::buildButtons()
{
    if (!canBeWorkedOn(*card))
        return addCloseButton();

    Actions actions{
        .train = [this] { addChild(RoleTrainLayer::create(card), kActionOrder); },
        .specialPictures = {"team/btn_enhance.png", "team/btn_enhance_f.png", "特训"},
        .special = [this] { addChild(RoleEnhanceLayer::create(card), kActionOrder); },
        .evolve = [this] { addChild(RoleEvolveLayer::create(card), kActionOrder); },
    };
    // Replacing needs a team position to fill, so the action stays unset for a player outside the
    // team.
    if (card->isInTeam())
        actions.replace = [this] { addChild(ReplaceRoleLayer::create(card), kActionOrder); };
    addActionButtons(actions);
}

void RoleCardDetailLayer::cardInfoUpdated(Object* changed)
{
    // The id is compared and not the pointer, so another object for the same player counts too.
    // Changes to other players are ignored.
    if (const auto* player = as<RoleCard>(changed); player && player->id == card->id)
        show();
}
