/*
 * Runs the levelling screen of one goal card, whose kind picks the request, the answer's tag and
 * the guide's hook. Ticking materials only fills the preview labels; sending them starts the
 * sparks and a request. The answer then goes through storeAnswer, which updates the store, and
 * parseData, which builds the whole screen anew from it. Widget pointers kept in the members are
 * therefore valid only until the next show.
 */
#include "Classes/cards/TrainLayer.h"

#include "Classes/cards/CardPanel.h"
#include "Classes/cards/TeamChange.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr float kAbovePanel = 16;
constexpr float kBelowPanel = 8;

// What differs between the kinds of goal. The tag is compared with that of an incoming answer, so
// it has to be the one that this request's answers carry.
struct Twin {
    void (GameRequest::*request)(int, std::string_view, Reply);
    const char* requestTag;
    const char* trainHook;
};

const Twin& twinOf(const Card& card)
{
    // Indexed by the card's kind, so the rows must stay in the order of CardKind: player, shirt,
    // shorts. A new kind needs a row here, or the lookup reads past the end.
    static constexpr Twin kTwins[] = {
        {&GameRequest::trainRole, "roleGrowup", "roletrain"},
        {&GameRequest::trainShirt, "shirtGrowup", "shirttrain"},
        {&GameRequest::trainShort, "shortsGrowup", "shorttrain"},
    };
    return kTwins[static_cast<int>(card.getKind())];
}

} // namespace

void TrainLayer::onEnter()
{
    BaseLayer::onEnter();
    // Every answer builds the screen anew, so the hooks look their targets up when asked.
    guide::hook(
        *this, twinOf(*goal).trainHook, [this] { return trainButton->getWorldBox(); }, {this, &TrainLayer::train},
        guide::Advance::Later);
    guide::hook(
        *this, "close", [this] { return title->getCloseWorldRect(); }, {this, &TrainLayer::close},
        guide::Advance::Later);
    show();
}

// Removing the children leaves title, face, the labels and the buttons' pointers dangling until
// the steps below set them again, so nothing may use them in between. The panel comes before the
// list because the list gets the height that the panel leaves over.
void TrainLayer::show()
{
    removeAllChildren();
    title = page::addTitle(*this, "train/title.png");
    page::addBackground(*this);
    const Node* panel = buildPanel();
    loadList(page::contentHeight() - kAbovePanel - panel->getHeight() - kBelowPanel);
    buildBar();
}

Node* TrainLayer::buildPanel()
{
    Node* panel = place(ImageView::create("train/bg.png"),
                        {.at = {windowSize().width / 2, page::kBottomBarHeight + page::contentHeight() - kAbovePanel},
                         .anchor = Anchor::Top});
    CardFace* shown = panel->place(CardPanel::createFace(goal), {.at = {100, 136}, .scale = 0.58f});
    shown->hiddenDetail();
    // Kept for sparkle, which needs the place of the face on the screen.
    face = shown;

    panel->place(Label::create(goal->getName(), font::trebuchet(30, {0, 0, 255})),
                 {.at = {kTextX, 228}, .anchor = Anchor::Left});
    levelPreview = addPreviewRow(*panel, 194, format("LV.%d", goal->getLevel()), 26);
    progress = panel->place(
        ProgressBar::create("train/lvBg.png", "train/lv.png", DataCenter::getInstance()->getConfigRate(goal), 100),
        {.at = {kTextX, 170}, .anchor = Anchor::Left});
    progress->setText("");

    float y = 136;
    for (const cards::Stat stat : cards::statsOf(goal->getKind())) {
        const int value = cards::statAt(*goal, stat, goal->getLevel());
        // A rebuild overwrites the entry of the same stat, so the map ends up holding the new
        // labels and not the removed ones.
        statPreviews[stat] =
            addPreviewRow(*panel, y, format(stat == cards::Stat::Attack ? "进攻:%d" : "防守:%d", value), 24);
        y -= 30;
    }
    buildExtraRows(*panel);
    return panel;
}

/// What the card has now and an arrow; returns the empty label after them.
Label* TrainLayer::addPreviewRow(Node& panel, float y, std::string present, float fontSize)
{
    constexpr float kGap = 16;
    const Label* text = panel.place(Label::create(std::move(present), font::trebuchet(fontSize, kPresentColor)),
                                    {.at = {kTextX, y}, .anchor = Anchor::Left});
    const Node* arrow = page::placeAfter(text, ImageView::create("train/up.png"), kGap);
    return page::placeAfter(arrow, Label::create("", font::trebuchet(26, kPreviewColor)), kGap);
}

void TrainLayer::loadList(float height)
{
    const CardKind kind = goal->getKind();
    SelectList* materials = createList(kind, [&](int quality) {
        return cards::filterByType(DataCenter::getInstance()->getCardsWithQuality(kind, quality, false, goal->id),
                                   cards::kKeptFromLevelling);
    });
    materials->setHelpBelowTop(450);
    addList(materials, height);
}

void TrainLayer::buildBar()
{
    Node* bar = page::addBottomBar(*this, page::kListBar);
    const Label* caption = bar->place(Label::create("需要消耗:", font::trebuchet(24)),
                                      {.at = {210, page::barLine(*bar)}, .anchor = Anchor::Left});
    const Node* coin = page::placeAfter(caption, ImageView::create("home/coin.png"), 10);
    costLabel = page::placeAfter(coin, Label::create("", font::trebuchet(24)), 4);
    trainButton =
        page::addBarButton(*bar, {"train/train01.png", "train/train02.png", "升级"}, 548, {this, &TrainLayer::train});
}

// Fills the labels that buildPanel left empty. For a goal at level 10, materials that bring it to
// 12 show "LV.12" and the stats of level 12; materials that leave it at 10 clear the level label
// and hand nullopt to the extra rows.
void TrainLayer::showSelection(const Vector<Card>& ticked)
{
    costLabel->setText(std::to_string(cards::levellingCost(ticked)));

    const int presentLevel = goal->getLevel();
    for (const auto& [stat, label] : statPreviews) {
        const int level = getSelectLevel(ticked).level;
        // A previewed level of 0 counts as no level, and the stat is taken at the present one. The
        // label then stays empty, since the value is the same.
        const int value = cards::statAt(*goal, stat, level != 0 ? level : presentLevel);
        label->setText(value != cards::statAt(*goal, stat, presentLevel) ? std::to_string(value) : "");
    }

    const cards::LevelPreview preview = getSelectLevel(ticked);
    const bool rises = preview.level > presentLevel;
    levelPreview->setText(rises ? format("LV.%d", preview.level) : "");
    previewExtraRows(rises ? std::optional(preview.level) : std::nullopt);
    // Set even when the level stays the same, so that the bar shows progress within the present
    // level too.
    progress->setProgress(static_cast<float>(preview.percent));
}

// Also tells the player when the level cap limits the preview, so it is more than a plain query.
cards::LevelPreview TrainLayer::getSelectLevel(const Vector<Card>& ticked) const
{
    const cards::LevelPreview preview = cards::previewLevel(*goal, cards::levellingExp(ticked));
    if (preview.capped)
        Toast::show("已到达当前卡牌等级上限，潜力爆发可以提高等级上限");
    return preview;
}

void TrainLayer::train()
{
    submit(format("材料卡里包含了紫色或橙色%s卡牌，继续操作会消耗掉这些卡牌，确定继续？", goal->traits().noun));
}

// The sparks and the sound go with the request and don't wait for its answer. The ticked cards
// stay in the store until storeAnswer deletes them.
void TrainLayer::send(const Vector<Card>& ticked)
{
    sparkle();
    showWaitDialog();
    (GameRequest::getInstance()->*twinOf(*goal).request)(goal->id, cards::joinIds(ticked, goal->getKind()), this);
    CommonUtil::playEffect("sound/strengthen_completed.mp3");
}

void TrainLayer::sparkle() const
{
    Particles* sparks = Particles::create("train/train.plist");
    if (!sparks)
        return;
    // The sparks are shown on the overlay and not as a child of the panel, so the position is
    // converted to world coordinates. There they also escape the removal of all children when the
    // answer arrives.
    sparks->setPosition(face->getParent()->toWorld(face->getPosition()));
    sparks->setScale(1.8f);
    sparks->setRemovesWhenDone(true);
    overlay::show(sparks, 1);
}

// Works on the store and touches no widget, which is why it doesn't ask whether the layer is
// running, as parseData does.
void TrainLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    if (tag != twinOf(*goal).requestTag)
        return;
    DataCenter* store = DataCenter::getInstance();
    store->updateSelfInfo(json["data"]["user_info"]);
    cards::storeGrownCards(goal->getKind(), json["data"]);

    // The consumed ids are read back from the form that was sent, so the cards deleted are those
    // of this request, whatever is ticked by now.
    const std::string consumed = CommonUtil::valueForKeyInData(body, "swallowCard");
    log("value=%s", consumed.c_str());
    store->delCards(goal->getKind(), consumed);
    teamChange::announceTotals();
}

void TrainLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (!isRunning() || tag != twinOf(*goal).requestTag)
        return;
    // The training hook was set with Advance::Later: its step of the guide moves on here, once the
    // answer is in, and that of the close button in close.
    guide::advance();
    show();
}

void TrainLayer::close()
{
    guide::advance();
    removeFromParent();
}
