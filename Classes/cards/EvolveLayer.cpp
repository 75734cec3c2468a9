/*
 * Shows what one more star brings to a card and sends the upgrade. show builds the page; a tap on
 * the slot searches the store and opens the derived class's picker, setCostId fills the slot, and
 * upgrade sends the ids of both cards. When the answer comes, storeAnswer updates the store and
 * notifies the other screens, and parseData redraws this one. The card, the material id and the
 * slot are shared by all these steps, and setCostId needs the slot that show has built.
 */
#include "Classes/cards/EvolveLayer.h"

#include "Classes/cards/CardGrowth.h"
#include "Classes/cards/CardPanel.h"
#include "Classes/cards/TeamChange.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Quality.h"
#include "Classes/data/RecordList.h"
#include "Classes/data/Saturate.h"
#include "Classes/widgets/IconParts.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/ProgressBar.h"

using namespace engine;

namespace {

// Indexed by the star the card has now, not the one it will get: a card with 1 star shows +33%.
constexpr int kBonusByStar[] = {15, 33, 53};

struct StatLine {
    CardKind kind;
    cards::Stat stat;
    const char* caption;
    float y;
};

// A player matches two rows and gets both lines; a shirt shows only attack and shorts only
// defence.
constexpr StatLine kStatLines[] = {
    {CardKind::Role, cards::Stat::Attack, "进攻:", 348},
    {CardKind::Role, cards::Stat::Defence, "防守:", 318},
    {CardKind::Shirt, cards::Stat::Attack, "进攻:", 348},
    {CardKind::Shorts, cards::Stat::Defence, "防守：", 358},
};

struct Twin {
    int requestType;
    const char* bonusCaption;
};

const Twin& twinOf(const Card& card)
{
    // The kind's numeric value is the index, so the rows must keep the order of CardKind: players,
    // shirts, shorts.
    static constexpr Twin kTwins[] = {{1, "攻击、防守各"}, {2, "攻击"}, {3, "防守"}};
    return kTwins[static_cast<int>(card.getKind())];
}

int nextStar(const Card& card)
{
    return saturatedSum(card.star, 1);
}

Label* starLabel(int stars)
{
    return Label::create(format("%d星", stars), font::trebuchet(26, {255, 127, 0}));
}

/// Returns the x at which one more star would begin.
float addStarsAfter(const Label& label, int stars)
{
    // The label must already be placed, since its position and its parent are both read here.
    // Drawing stops at kMostStars, even if the label names a higher number.
    float x = label.getBoundingBox().right() + 4;
    for (int drawn = 0; drawn < std::min(stars, icon::kMostStars); ++drawn) {
        const Node* star = label.getParent()->place(ImageView::create("evolve/x.png"),
                                                    {.at = {x, label.getPosition().y}, .anchor = Anchor::Left});
        x += star->getWidth() + 2;
    }
    return x;
}

void addBenefit(Node& panel, float y, const char* heading, const char* caption, std::string figure)
{
    Node* plate = panel.place(ImageView::create("evolve/bg.png"), {.at = {26, y}, .anchor = Anchor::Left});
    plate->place(Label::create(heading, font::trebuchet(24)), {.at = plate->getCentre() - Vec2{6, 0}});
    const Label* lead =
        panel.place(Label::create(caption, font::trebuchet(24, {96, 0, 0})), {.at = {150, y}, .anchor = Anchor::Left});
    // Placed relative to the caption, so the figure follows captions of different lengths.
    page::placeAfter(lead, Label::create(std::move(figure), font::trebuchet(24, {63, 170, 57})), 0);
}

std::string describeBonus(int star)
{
    // A star outside the table gives an empty text, and the caption then stands without a figure:
    // 2 gives +53%, 3 gives nothing.
    return star >= 0 && star < std::ssize(kBonusByStar) ? format("+%d%%", kBonusByStar[star]) : "";
}

} // namespace

void EvolveLayer::onEnter()
{
    BaseLayer::onEnter();
    show();
}

void EvolveLayer::show()
{
    // This also removes a picker that is still open and the old slot, whose pointer
    // buildMaterialRow sets anew. The material id goes back to 0 with them, so a consumed card
    // cannot be sent again from the fresh page.
    removeAllChildren();
    materialId = 0;

    page::addTitle(*this, "evolve/wz.png");
    page::addBackground(*this);
    ScrollView* area = page::addScrollArea(*this, 915);
    const float centre = area->getWidth() / 2;
    buildCardPanel(*area->place(CardPanel::create(card->getName()), {.at = {centre, CardPanel::kCentreY}}));
    buildStarPanel(*area->place(ImageView::create("evolve/bgzj.png"), {.at = {centre, 270}}));
    constexpr char kMaterialRow[] = "evolve/opBg.png";
    Node* row = area->place(ImageView::create(kMaterialRow), {.at = {centre, 100}});
    // Its white words would lie on the light floor.
    page::backingWithoutPicture(*row, kMaterialRow, page::kNavyShade);
    buildMaterialRow(*row);
}

void EvolveLayer::buildCardPanel(CardPanel& panel)
{
    constexpr float kLeft = CardPanel::kNameX - 4;
    const auto addLine = [&](std::string text, float y) {
        panel.place(Label::create(std::move(text), font::trebuchet(24, {20, 20, 20})),
                    {.at = {kLeft, y}, .anchor = Anchor::Left});
    };

    panel.showFace(CardPanel::createFace(card));
    addLine(format("LV.%d", card->getLevel()), 404);
    const int rate = DataCenter::getInstance()->getConfigRate(card);
    panel
        .place(ProgressBar::create("evolve/jy1.png", "evolve/jy2.png", rate, 100),
               {.at = {kLeft, 380}, .anchor = Anchor::Left})
        ->setText("");
    for (const StatLine& line : kStatLines) {
        if (line.kind == card->getKind())
            addLine(line.caption + std::to_string(cards::statAt(*card, line.stat, card->getLevel())), line.y);
    }

    // Only a notice: upgrade does not repeat this test, so the request can be sent below the cap
    // too.
    if (const int cap = cards::levelCap(*card); card->getLevel() < cap) {
        panel.place(Label::create(format("当前卡牌未满级，不能潜力爆发，等级需要达到%d级。", cap),
                                  font::trebuchet(24, {200, 10, 10}, {220, 100})),
                    {.at = {340, 210}, .anchor = Anchor::TopLeft});
    }
}

void EvolveLayer::buildStarPanel(Node& panel)
{
    constexpr float kStarsY = 120;
    panel.place(Sprite::create("evolve/wz2.png"), {.at = {22, 166}, .anchor = Anchor::Left});

    const Label* present = panel.place(starLabel(card->star), {.at = {26, kStarsY}, .anchor = Anchor::Left});
    // The arrow starts where the drawn stars end, and the next star count is placed after the
    // arrow, so the whole row shifts with the number of stars.
    const float arrowX = addStarsAfter(*present, card->star) + 4;
    const Node* arrow =
        panel.place(ImageView::create("evolve/jt.png"), {.at = {arrowX, kStarsY}, .anchor = Anchor::Left});
    addStarsAfter(*page::placeAfter(arrow, starLabel(nextStar(*card)), 4), nextStar(*card));

    // Worked out from the present cap, because the card with the higher star does not exist until
    // the server answers.
    const int nextCap = saturatedSum(cards::levelCap(*card), cards::kLevelsPerStar);
    addBenefit(panel, 76, "等级突破", "等级上限提升到", format("%d级", nextCap));
    addBenefit(panel, 40, "属性爆发", twinOf(*card).bonusCaption, describeBonus(card->star));
}

void EvolveLayer::buildMaterialRow(Node& row)
{
    const float y = row.getHeight() / 2;
    row.place(Label::create(describeMaterial(), font::trebuchet(24)), {.at = {48, y}, .anchor = Anchor::Left});
    // Kept in a member because setCostId later puts the material's icon inside this button.
    slot = page::addButton(row, {"evolve/tj01.png", "evolve/tj02.png", "+", page::kSignSize}, {360, y},
                           {this, &EvolveLayer::chooseMaterial});
    page::addButton(row, {"evolve/bt01.png", "evolve/bt02.png", "爆发"}, {510, y}, {this, &EvolveLayer::upgrade});
}

std::string EvolveLayer::describeMaterial() const
{
    // An orange card with 2 stars asks for any purple card with 3; other qualities ask for the
    // same card at the present star. The text must agree with what findCandidates offers.
    if (card->card_quality == quality::kOrange)
        return format("任意1张%d星紫色%s卡", nextStar(*card), card->traits().noun);
    const char* colour = card->getKind() == CardKind::Role ? quality::colourName(card->card_quality) : "";
    return format("1张%s%d星[%s]", colour, card->star, card->getName().c_str());
}

Vector<Card> EvolveLayer::findCandidates() const
{
    const DataCenter* store = DataCenter::getInstance();
    if (card->card_quality != quality::kOrange)
        return store->getSameCards(card, false);

    // Any idle purple card of the next star will do; among players it must be an ordinary one.
    return records::filter(store->getCardsWithQuality(card->getKind(), quality::kPurple, false, card->id),
                           [&](Card& other) {
                               // Null for a player, which selects the second test below.
                               const auto* clothes = as<ClothesCard>(&other);
                               return other.star == nextStar(*card) &&
                                      (clothes ? store->getWearerId(clothes) == 0 : other.type == Card::kOrdinaryType);
                           });
}

void EvolveLayer::chooseMaterial()
{
    // Searched again on each tap, so the picker gets the cards the store holds now. Without a
    // candidate no picker opens.
    const Vector<Card> candidates = findCandidates();
    if (candidates.empty())
        return Toast::show("没有满足条件的材料卡");
    addChild(buildPicker(candidates));
}

void EvolveLayer::setCostId(int id)
{
    // The id is kept even when the lookup below finds no card; the slot then stays empty.
    materialId = id;
    // Takes away the icon of an earlier choice, which would otherwise lie under the new one.
    slot->removeAllChildren();
    if (const Card* material = DataCenter::getInstance()->getCardById(card->getKind(), id))
        slot->place(buildMaterialIcon(*material, slot->getContentSize()), {.at = slot->getCentre()});
}

void EvolveLayer::upgrade()
{
    if (materialId == 0)
        return Toast::show("需要材料卡才能进化");
    GameRequest::getInstance()->evolve(twinOf(*card).requestType, card->id, materialId, this);
    // Played as the request goes out, before it is known whether the server accepts it.
    CommonUtil::playEffect("sound/star.mp3");
}

void EvolveLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    if (tag != "evolve")
        return;
    DataCenter* store = DataCenter::getInstance();
    const CardKind kind = card->getKind();
    cards::storeGrownCards(kind, json["data"]);
    store->updateSelfInfo(json["data"]["user_info"]);
    // Storing may have put a new object in place of the old one, so the card is fetched again
    // before it is posted. If the store no longer has it, the reference keeps the old object.
    if (Card* stored = store->getCardById(kind, card->id))
        card = stored;
    post(card->traits().oneChange, card);

    // From the sent form: the slot may hold another card by now.
    store->delCardById(kind, toInt(CommonUtil::valueForKeyInData(body, "tid")));
    // Posted after the deletion, so that listeners reading the store no longer find the consumed
    // card.
    post(card->traits().listChange);
    teamChange::announceTotals();
}

void EvolveLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    // Off the stage, the store has still been updated by storeAnswer; only the redrawing is
    // skipped.
    if (isRunning() && tag == "evolve")
        show();
}
