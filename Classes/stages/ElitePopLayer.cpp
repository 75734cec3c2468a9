/*
 * Shows a challenge stage with its easy, normal and hard rows and starts their fights. init asks
 * for the details, showStatic builds the empty frame, and loadData fills it once storeAnswer has
 * loaded the answer into stage. A fight's answer opens the match and asks for the stage list and
 * the details again, which brings the popup and the list beneath up to date. stage and list are
 * held by Ref, because the store may drop the record and the hub may remove the page while answers
 * are still on their way.
 */
#include "Classes/stages/ElitePopLayer.h"

#include "Classes/core/Dimmer.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/Saturate.h"
#include "Classes/match/Playback.h"
#include "Classes/stages/EliteLayer.h"
#include "Classes/stages/StageParts.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/IconParts.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;
using namespace stages;

namespace {

void addTerms(Node& row, const WrapItemInfo& difficulty)
{
    constexpr Vec2 kExpAt{194, 162};
    Row exp(row, kExpAt);
    exp.add(Sprite::create("instance/exp.png"));
    exp.add(number(difficulty.gain_exp, 22, {200, 66, 0}), 6);

    Row coins(row, {304, kExpAt.y});
    coins.add(Sprite::create("home/coin.png"));
    coins.add(number(difficulty.gain_silver_coin, 22, kInk));

    // Stands 40 below the experience, at {194, 122}; the coins share the upper line at y 162.
    Row stamina(row, kExpAt - Vec2{0, 40});
    if (Sprite* icon = stamina.add(Sprite::create("home/powerIcon.png")))
        icon->setScale(0.9f);
    stamina.add(number(difficulty.power_use, 22, kStaminaBlue), 2);
}

void addDrops(Node& row, const WrapItemInfo& difficulty)
{
    row.place(Sprite::create("instance/txt.png"), {.at = {28, 58}, .anchor = Anchor::Left});
    ListView* drops = row.place(ListView::create({400, 84}, Direction::Horizontal), {.at = {144, 22}});
    // The negative margin draws neighbouring prizes 30 closer together.
    drops->setItemMargin(-30);
    icon::addPrizes(*drops, split(difficulty.show_drop, ','), 0.55f);
}

} // namespace

void ElitePopLayer::init(WrapInfo* shown)
{
    stage = shown;
    showWaitDialog();
    GameRequest::getInstance()->elite2Popup(stage->elite_id, this);
}

void ElitePopLayer::onEnter()
{
    BaseLayer::onEnter();
    // The parent is not known in init, so the opener is looked up here among the siblings. Without
    // one, list stays null and inView depends on the popup alone.
    if (getParent())
        if (const std::vector<EliteLayer*> opener = getParent()->getChildrenOf<EliteLayer>(); !opener.empty())
            list = opener.front();
    hookGuide();
    showStatic();
}

// Creates the nodes that loadData writes into without null checks, so it has to run before the
// details are shown.
void ElitePopLayer::showStatic()
{
    constexpr Vec2 kNameAt{126, 782};
    // Added before the panel, so that it lies beneath it.
    addChild(createDimmer());
    panel = page::addGround(*this, "instance/popBg.png", page::kNavyShade, {.at = getCentre()});
    closeButton = page::addButton(*panel, page::kCloseButton, {panel->getWidth() - 36, panel->getHeight() - 36},
                                  [this] { removeFromParent(); });
    portrait = panel->place(Sprite::create(), {.at = {72, 780}, .scale = 0.9f});
    nameLabel = panel->place(text("", 28), {.at = kNameAt, .anchor = Anchor::Left});

    Row tries(*panel, {370, kNameAt.y - 30});
    tries.add(text("今日剩余次数:", 24));
    triesLabel = tries.add(text("", 24), 6);

    rows = addList(*panel, 620, 2);
    rows->setPositionY(22);
}

void ElitePopLayer::loadData()
{
    portrait->setFrame(icon::portrait(stage->elite_pic)->getFrame());
    nameLabel->setText(stage->elite_name);
    // With a limit of 3 and 1 fight used this reads 2/3. The 3 after the slash is fixed text and
    // does not follow times_limit.
    triesLabel->setText(format("%d/3", saturatedDifference(stage->times_limit, stage->fight_times)));
    rows->removeAllItems();
    // The old button goes away with its row, so the pointer has to be renewed at each refill; the
    // guide uses it later.
    easyButton = addRow(stage->sub1, "instance/jd2.png");
    addRow(stage->sub2, "instance/pt2.png");
    addRow(stage->sub3, "instance/kn2.png");
    rows->layOut();
}

Button* ElitePopLayer::addRow(const WrapItemInfo& difficulty, const char* badge)
{
    ImageView* row = ImageView::create("instance/popItemBg.png");
    row->place(Sprite::create(badge), {.at = {90, 148}});
    if (difficulty.is_win)
        row->place(Sprite::create("instance/wc.png"), {.at = {24, 176}});
    addTerms(*row, difficulty);
    Button* button = addFightButton(*row, difficulty);
    addDrops(*row, difficulty);
    takeRoomOfContents(*row);
    rows->addItem(row);
    return button;
}

Button* ElitePopLayer::addFightButton(Node& row, const WrapItemInfo& difficulty)
{
    // The fight flag of the difficulty decides both the look and whether the button takes touches,
    // so a locked row shows the grey pair and stays inert.
    constexpr ButtonPictures kLive{"instance/zd.png", "instance/zd_2.png", "战斗"};
    constexpr ButtonPictures kLocked{"instance/zd_3.png", "instance/zd_3.png", "战斗", 28, page::kLockedInk};
    Button* button = page::addButton(row, difficulty.fight ? kLive : kLocked, {panel->getWidth() / 2 + 174, 150},
                                     {this, &ElitePopLayer::fight});
    // The tag carries the difficulty's own id to fight, whereas the popup's details are requested
    // with the id of the stage.
    button->setTag(difficulty.elite_id);
    button->setEnabled(difficulty.fight);
    button->setTouchEnabled(difficulty.fight);
    return button;
}

// Reached by a tap and by the guide's elite1Easy event, which passes easyButton.
void ElitePopLayer::fight(Widget* button)
{
    GameRequest::getInstance()->elite2Fight(button->getTag(), this);
}

void ElitePopLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    DataCenter& store = *DataCenter::getInstance();
    if (tag == "elite2fight") {
        GetHandle::getInstance()->updateGet(json);
    } else if (tag == "elite2copyInfo") {
        // Loaded into the record that stage holds, so loadData finds the new values there.
        stage->loadFromValue(json["data"]);
    } else if (tag == "elite2wrapInfo") {
        store.updateElites2(json["data"]);
        // Posted after the store is updated, because EliteLayer::show rebuilds its rows from
        // elites2.
        post("refreshEliteLayer");
    }
}

// There is no check for a running popup here: a closed one still applies its answers, and
// applyFight asks inView before it opens a match.
void ElitePopLayer::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    if (tag == "elite2copyInfo") {
        loadData();
    } else if (tag == "elite2fight") {
        applyFight(body, json);
    } else if (tag == "elite2wrapInfo") {
        applyStageList();
    }
}

void ElitePopLayer::applyFight(const std::string& body, const Json& json)
{
    if (const Ref<Replay> replay = playback::load(json)) {
        // Reported even if the match is not going to be shown; an eid of 12 gives the mission
        // "elite12".
        reportMission(format("elite%s", CommonUtil::valueForKeyInData(body, "eid").c_str()), replay->result);
        // Not over another screen that the player has gone to meanwhile.
        if (inView()) {
            rewards::queueLevelGuide(json["data"]);
            playback::open(replay);
        }
    }
    // Asked for even when no replay could be loaded, so the completion, the tries and the fight
    // buttons follow the server's state.
    GameRequest::getInstance()->elite2List(this);
    GameRequest::getInstance()->elite2Popup(stage->elite_id, this);
}

bool ElitePopLayer::inView() const
{
    // The Ref keeps the list alive after the hub has removed it, so it can still be asked whether
    // it is running.
    return isRunning() || (list && list->isRunning());
}

void ElitePopLayer::applyStageList()
{
    DataCenter& store = *DataCenter::getInstance();
    // The list knows nothing of the difficulties, so they are carried over into the new record.
    if (WrapInfo* fresh = store.getElite2ById(stage->elite_id)) {
        // Copied before stage is reassigned, since the assignment may release the old record. If
        // the store has no such stage, the old record simply stays in use.
        fresh->sub1 = stage->sub1;
        fresh->sub2 = stage->sub2;
        fresh->sub3 = stage->sub3;
        stage = fresh;
    }
    loadData();
}

// Called before showStatic, which works because the handlers read the buttons only when an event
// arrives. easyButton stays null until the details have been shown, and the guide gets no answer
// about it until then.
void ElitePopLayer::hookGuide()
{
    observe("closeBtnReq", [this] { guide::answerEvenIfEmpty("closeBtnRes", guide::rectOf(closeButton)); });
    observe("closeBtn", [this] {
        // May destroy the popup, so no member is to be used after it.
        removeFromParent();
        guide::advance();
    });
    observe("elite1EasyReq", [this] {
        if (easyButton)
            guide::answerEvenIfEmpty("elite1EasyRes", guide::rectOf(easyButton));
    });
    observe("elite1Easy", [this] {
        if (easyButton) {
            fight(easyButton);
            guide::advance();
        }
    });
}
