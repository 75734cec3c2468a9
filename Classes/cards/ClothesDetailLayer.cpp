/*
 * Shows one clothes card with its bonuses and, if it can be worked on, buttons to train, upgrade,
 * compound or replace it. init stores the card, and onEnter builds the page from it and then
 * listens for changes. Training, star upgrade and replacement go through open, which decides
 * whether the new screen covers this one or takes its place. A change to the card redraws only its
 * face.
 */
#include "Classes/cards/ClothesDetailLayer.h"

#include "Classes/cards/ClothesEvolveLayer.h"
#include "Classes/cards/ClothesTrainLayer.h"
#include "Classes/cards/ClothesWidget.h"
#include "Classes/cards/ReplaceClothesLayer.h"
#include "Classes/compound/CompoundLayer2.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Quality.h"
#include "Classes/widgets/GuideHooks.h"

using namespace engine;

namespace {

constexpr int kSuccessorOrder = 11;

// What differs between a shirt's page and a shorts' page: the title picture and the name of the
// guide's hook.
struct Twin {
    const char* title;
    const char* trainHook;
};

Twin twinOf(const Card& card)
{
    if (card.getKind() == CardKind::Shirt)
        return {"detail/shirtDetail.png", "shirtdetailtrain"};
    return {"detail/shortDetail.png", "shortdetailtrain"};
}

// Pairs a caption with the card field that holds its percentage as text, so one loop can print the
// three bonuses.
struct SkillBonus {
    const char* caption;
    std::string Card::*percent;
};

constexpr SkillBonus kSkillBonuses[] = {
    {"额外增加技能触发概率", &Card::v_rate},
    {"额外增加技能攻击", &Card::v_atk},
    {"额外增加技能防御", &Card::v_def},
};

} // namespace

ClothesDetailLayer* ClothesDetailLayer::create(ClothesCard* card)
{
    if (auto* shirt = as<ShirtCard>(card))
        return ShirtCardDetailLayer::create(shirt);
    return ShortDetailLayer::create(as<ShortsCard>(card));
}

void ClothesDetailLayer::onEnter()
{
    BaseLayer::onEnter();
    // The page is built before the hook below is set, as buildButtons is what adds the action
    // buttons. A card that gets only a close button has none to train with, hence the test inside
    // the callback.
    show();
    observe(card->traits().oneChange, &ClothesDetailLayer::cardInfoUpdated);
    guide::hook(*this, twinOf(*card).trainHook, trainButton, [this] {
        if (trainButton)
            openTraining();
    });
}

void ClothesDetailLayer::show()
{
    buildPage(twinOf(*card).title, card->name);
    showFace();
    upperPanel->place(Label::create(card->card_desc, font::trebuchet(24, kDescriptionColor, {224, 330})),
                      {.at = {CardPanel::kNameX, 376}, .anchor = Anchor::TopLeft});
    buildBonuses();
    buildButtons();
}

void ClothesDetailLayer::showFace()
{
    upperPanel->showFace(ClothesWidget::create(card))->hiddenBar();
}

void ClothesDetailLayer::buildBonuses()
{
    Vec2 corner{50, 190};
    const auto addLine = [&](std::string text, Size box) {
        Label* line = Label::create(std::move(text), font::trebuchet(26, kEffectColor, box));
        corner.y -= lowerPanel->place(line, {.at = corner, .anchor = Anchor::TopLeft})->getHeight();
    };

    addLine(getEquipTip(), {506, 0});
    for (const SkillBonus& bonus : kSkillBonuses) {
        const std::string& percent = card.get()->*bonus.percent;
        // An empty text and "0" both mean no bonus, and such a line takes up no room.
        if (!percent.empty() && percent != "0")
            addLine(format("%s:%s%%", bonus.caption, percent.c_str()), {});
    }
}

std::string ClothesDetailLayer::getEquipTip() const
{
    // Either half may be missing. The team's half ends with a line break, so the player's half
    // starts on a new line.
    std::string tip;
    if (!card->team_name.empty())
        tip += format("装备于%s球员可获得5%%战力加成\n", card->team_name.c_str());
    if (!card->best_player.empty())
        tip += format("装备于%s可获得10%%战力加成", card->best_player.c_str());
    return tip;
}

void ClothesDetailLayer::buildButtons()
{
    // Other cards get a close button and none of the actions.
    if (!canBeWorkedOn(*card))
        return addCloseButton();

    Actions actions{
        .train = {this, &ClothesDetailLayer::openTraining},
        .specialPictures = {"team/compound1.png", "team/compound2.png", "合成"},
        .special = {this, &ClothesDetailLayer::openCompounding},
        .evolve = [this] { open(ClothesEvolveLayer::create(card)); },
    };
    // Replacement is offered only while someone wears the card. An id from setRoleId takes
    // precedence: with wearer 12, a roleId of 0 becomes 12, but 7 stays 7.
    if (const int wearer = DataCenter::getInstance()->getWearerId(card); wearer != 0) {
        if (roleId == 0)
            roleId = wearer;
        actions.replace = {this, &ClothesDetailLayer::openReplacement};
    }
    addActionButtons(actions);
}

void ClothesDetailLayer::openTraining()
{
    open(ClothesTrainLayer::create(card));
}

void ClothesDetailLayer::openCompounding()
{
    // Only an ordinary blue card goes on; any other gets the message and no screen.
    if (card->card_quality != quality::kBlue || card->type != Card::kOrdinaryType)
        return Toast::show("目前只有蓝色普通球队队服可以合成");

    CompoundLayer2* screen =
        CompoundLayer2::create(card->getKind() == CardKind::Shirt ? CompoundMode::Shirt : CompoundMode::Shorts);
    screen->setItemId(card->id);
    // Added directly rather than through open, so this page stays beneath it even with autoClose
    // set.
    addChild(screen, kActionOrder);
}

void ClothesDetailLayer::openReplacement()
{
    ReplaceClothesLayer* screen = ReplaceClothesLayer::create(card->getKind(), card);
    screen->setRoleId(roleId);
    open(screen);
}

void ClothesDetailLayer::open(Node* screen)
{
    if (!autoClose)
        return addChild(screen, kActionOrder);

    // The parent must be used before this screen leaves it. Removal may release this screen, so it
    // has to be the last step here, and callers must not touch members after open.
    getParent()->addChild(screen, kSuccessorOrder);
    removeFromParent();
}

void ClothesDetailLayer::cardInfoUpdated(Object* changed)
{
    // The notice may concern another card of the player's, so both kind and id are compared.
    if (const auto* other = as<Card>(changed); other && other->getKind() == card->getKind() && other->id == card->id)
        showFace();
}
