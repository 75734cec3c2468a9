/*
 * Runs the special training of one player: a gauge and two offers for attack, the same for
 * defence, and the requests behind them. init asks for the training data, onEnter builds the
 * labels and bars, and refreshData fills them from card->trainData. A tap on an offer goes through
 * train; storeAnswer puts the answer into the card and the profile, and parseData, which relies on
 * that, redraws the figures and shows a burst if there was one. Each quality is described by one
 * Discipline row, so the same code builds both.
 */
#include "Classes/cards/RoleEnhanceLayer.h"

#include "Classes/cards/TeamChange.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Profile.h"
#include "Classes/select/SelectRoleWidget.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/ProgressBar.h"

using namespace engine;

namespace {

constexpr Color kDark{20, 20, 20};
constexpr char kFigures[] = "fonts/11.fnt";
// Used both for the amount on the offer and for the purchase that is reported, so the two can't
// drift apart.
constexpr int kDiamondPrice = 50;
constexpr char kExplanation[] =
    "特训可以提升球员品质。普通特训每次消耗1本特训手册，提供300经验，出现暴击时提供1500经验。"
    "钻石特训不消耗特训手册，提供500经验，出现暴击时提供2500经验";

/// An icon with a number to its right.
BitmapLabel* addAmount(Node& parent, const char* picture, Vec2 at, float gap, int amount)
{
    const Sprite* icon = parent.place(spriteOrBlank(picture), {.at = at, .anchor = Anchor::Left});
    // Returns the number and not the icon, so that the title can keep it and change its text
    // later.
    return page::placeAfter(icon, BitmapLabel::create(font::kNumbers, std::to_string(amount)), gap);
}

} // namespace

struct RoleEnhanceLayer::Discipline {
    // Goes out with the training request to say which quality to raise: 1 for attack, 2 for
    // defence.
    int type;
    const char* heading;
    const char* caption;
    // What the level label reads until refreshData first replaces it.
    const char* levelBeforeData;
    float priceGap;
    // A pointer to member, so that the constant table can name the gauge to fill without having a
    // layer at hand.
    Gauge RoleEnhanceLayer::*gauge;
};

void RoleEnhanceLayer::init(RoleCard* trained)
{
    card = trained;
    GameRequest::getInstance()->trainData(card->id, this);
}

void RoleEnhanceLayer::onEnter()
{
    constexpr Discipline kDisciplines[] = {
        {1, "enhance/font2.png", "攻击品质", "", 0, &RoleEnhanceLayer::attack},
        {2, "enhance/font3.png", "防守品质", "LV.1", 4, &RoleEnhanceLayer::defence},
    };

    BaseLayer::onEnter();
    buildTitle();
    page::addBackground(*this);
    ListView* list = page::addRowList(*this, 18);
    list->addItem(buildCardItem());
    for (const Discipline& discipline : kDisciplines) {
        ImageView* item = ImageView::create("enhance/image2.png");
        list->addItem(item); // first, since a bar only builds itself on stage
        // The gauge must be stored and complete before buildOffers, whose button callbacks copy
        // its bar pointer.
        this->*discipline.gauge = buildGauge(*item, discipline);
        buildOffers(*item, discipline, this->*discipline.gauge);
        takeRoomOfContents(*item);
    }
}

void RoleEnhanceLayer::buildTitle()
{
    TitleSprite* title = page::addTitle(*this, "enhance/font1.png");
    const float middle = title->getHeight() / 2;
    // Both numbers are kept, since a training uses up manuals or diamonds and refreshData has to
    // update them.
    manualCount = addAmount(*title, "enhance/book.png", {312, middle}, 2, profileValue(&SelfInfo::s_manual));
    diamondCount = addAmount(*title, "home/diamond.png", {432, middle}, 0, profileValue(&SelfInfo::stone));
}

Widget* RoleEnhanceLayer::buildCardItem()
{
    ImageView* item = ImageView::create("enhance/image1.png");
    item->place(SelectRoleWidget::create(card), {.at = {72, 124}});
    item->place(Label::create(kExplanation, font::trebuchet(23, kDark, {420, 200})),
                {.at = {142, 174}, .anchor = Anchor::TopLeft});
    takeRoomOfContents(*item);
    return item;
}

RoleEnhanceLayer::Gauge RoleEnhanceLayer::buildGauge(Node& item, const Discipline& discipline)
{
    const float middle = item.getWidth() / 2;
    item.place(Sprite::create(discipline.heading), {.at = {middle, 274}});
    Sprite* strip = item.place(spriteOrBlank("enhance/image3.png"), {.at = {middle, 204}});
    const Label* header = strip->place(Label::create(discipline.caption, font::trebuchet(28)),
                                       {.at = {26, strip->getHeight() / 2}, .anchor = Anchor::Left});
    const Label* caption = item.place(Label::create(discipline.caption, font::trebuchet(22, kDark)),
                                      {.at = {292, 164}, .anchor = Anchor::Left});

    // The two figures start empty and get their text from Gauge::show. value follows the header on
    // the strip, while effect follows the caption beside the level.
    const Gauge gauge{
        .value = page::placeAfter(header, BitmapLabel::create(kFigures), 6),
        .level = item.place(Label::create(discipline.levelBeforeData, font::trebuchet(22, kDark)),
                            {.at = {142, 164}, .anchor = Anchor::Left}),
        .effect = page::placeAfter(caption, BitmapLabel::create(kFigures), 6),
        .bar = item.place(ProgressBar::create("train/lvBg.png", "train/lv.png", 10, 100),
                          {.at = {140, 140}, .anchor = Anchor::Left}),
    };
    gauge.value->setScale(0.5f);
    gauge.effect->setScale(0.375f);
    gauge.bar->setText("");
    return gauge;
}

void RoleEnhanceLayer::buildOffers(Node& item, const Discipline& discipline, const Gauge& gauge)
{
    // The prices are the same for both qualities: one manual or kDiamondPrice diamonds for one
    // training.
    addAmount(item, "enhance/book.png", {176, 100}, 4, 1);
    addAmount(item, "home/diamond.png", {348, 100}, discipline.priceGap, kDiamondPrice);

    // This lambda is used only during the call, so it may capture by reference. The inner callback
    // outlives the call and therefore copies payment, type and the bar pointer instead of
    // referring to discipline or gauge.
    const auto addButton = [&](const ButtonPictures& pictures, float x, Payment payment) {
        page::addButton(item, pictures, {x, 50},
                        [this, payment, type = discipline.type, bar = gauge.bar] { train(type, payment, *bar); });
    };
    addButton({"enhance/icon1.png", "enhance/icon1-1.png", "普通特训"}, 200, Payment::Manual);
    addButton({"enhance/icon2.png", "enhance/icon2-2.png", "钻石特训"}, item.getWidth() - 200, Payment::Diamonds);
}

void RoleEnhanceLayer::Gauge::show(const std::string& ratio, int qualityLevel, const std::string& gain,
                                   int percent) const
{
    value->setText(ratio);
    level->setText(format("LV.%d", qualityLevel));
    effect->setText(format("+%s", gain.c_str()));
    bar->setProgress(static_cast<float>(percent));
}

void RoleEnhanceLayer::refreshData()
{
    // Needs the labels and gauges that onEnter builds, so it must not run before the screen has
    // entered the stage.
    diamondCount->setText(std::to_string(profileValue(&SelfInfo::stone)));
    manualCount->setText(std::to_string(profileValue(&SelfInfo::s_manual)));
    const TrainData& data = card->trainData;
    attack.show(data.attack_ratio, data.atk_apt, data.atkEff, data.atkRate);
    // The defence figure is held in append_ratio, next to attack_ratio for attack.
    defence.show(data.append_ratio, data.def_apt, data.defEff, data.defRate);
}

void RoleEnhanceLayer::train(int type, Payment payment, const ProgressBar& bar)
{
    WaitDialog::show();
    GameRequest::getInstance()->roleTrain(card->id, type, static_cast<int>(payment), this);
    // Noted with the request, so that showBurst needn't find out again which bar was trained.
    // World coordinates let it place the label straight on the running scene.
    burstPoint = bar.getWorldBox().centre();
}

void RoleEnhanceLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    const Json& data = json["data"];
    if (tag == "trainData") {
        card->trainData.loadFromValue(data);
    } else if (tag == "roleTrain") {
        // The means of payment is read back from the request body. Only a training paid with
        // diamonds is reported as a purchase: one item at 50.
        if (Payment{toInt(CommonUtil::valueForKeyInData(body, "use"))} == Payment::Diamonds)
            TDCCItem::onPurchase("钻石特训", 1, kDiamondPrice);
        DataCenter::getInstance()->updateSelfInfo(data["user_info"]);
        card->trainData.loadFromValue(json);
        card->reload(data["role_cards"].at(0));
        // Posted after the reload, so that listeners such as the player's detail page rebuild
        // themselves from the new figures.
        post("oneRoleChange", card);
        teamChange::announceTotals();
    }
}

void RoleEnhanceLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    // The burst is shown even when the answer comes after the screen has closed: it is a passing word over the
    // running scene, and the training it tells of has been kept.
    if (tag == "roleTrain" && json["data"]["is_burst"].textInt() != 0)
        showBurst();
    // Asking for the data and training both renew the card's training data. Training changes the
    // counts in the title as well, and refreshData covers these too.
    if (tag == "trainData" || tag == "roleTrain")
        refreshData();
}

void RoleEnhanceLayer::showBurst() const
{
    // The label starts transparent at a hundredth of its size, grows and fades in together over
    // 0.3 seconds, stays for one second and removes itself, so nothing has to keep a pointer to
    // it.
    runningScene()
        ->place(BitmapLabel::create(kFigures, "暴击"), {.at = burstPoint, .order = 5, .scale = 0.01f, .opacity = 0})
        ->run(sequence(ease(Ease::BounceInOut, parallel(scaleTo(0.3f, 1), fadeIn(0.3f))), delay(1), removeSelf()));
}
