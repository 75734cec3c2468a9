// Running a campaign task: the checks and questions before the request, and all that its answer sets off.
#include "Classes/stages/TaskLayer.h"

#include "Classes/cards/CatalogueDetail.h"
#include "Classes/cards/ShoeDetailLayer.h"
#include "Classes/data/GetHandle.h"
#include "Classes/match/Playback.h"
#include "Classes/stages/StageParts.h"
#include "Classes/stages/TaskWidget.h"
#include "Classes/widgets/DialLayer.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/Rewards.h"
#include "Classes/widgets/TalkLayer.h"

using namespace engine;
using namespace stages;

namespace {

// Tells this layer's purchase question apart from the dialogs that BaseLayer handles.
constexpr char kBuyExecution[] = "buy";

bool opensWithTalk(const Task& task)
{
    // The talk opens each round of exec_times runs: with exec_times 3 it plays at task_pro 0, 3
    // and 6, but not at 1 or 2. The test for a positive exec_times also keeps the remainder from
    // dividing by zero.
    return !task.dialog.empty() && task.exec_times > 0 && task.task_pro % task.exec_times == 0;
}

/// The guide that is due now that the campaign has reached the task; null for none.
const char* guideFor(int reachedTask)
{
    DataCenter& store = *DataCenter::getInstance();
    const Task* task16 = store.getTaskById(16);
    const Task* task17 = store.getTaskById(17);
    if (task16)
        log("taskId=%d,task_proc=%d", reachedTask, task16->task_pro);

    if (reachedTask == 2 && store.handleGuide1())
        return "taskDone1";
    if (reachedTask == 6)
        return "exchangeShirt";
    if (reachedTask != 17 || !task16)
        return nullptr;
    // With task 17 reached, task_pro 1 on task 16 can give the first guide and task_pro 0 the
    // second, provided that task 17 is untouched as well. If handleGuide16 declines, the last line
    // yields null, since task_pro is not 0.
    if (task16->task_pro == 1 && store.handleGuide16())
        return "taskDone16";
    return task16->task_pro == 0 && task17 && task17->task_pro == 0 ? "task16SecondDone" : nullptr;
}

void reportPurchase(int taskId)
{
    const Task* task = DataCenter::getInstance()->getTaskById(taskId);
    if (task && task->use_stone != 0)
        TDCCItem::onPurchase("购买挑战次数", 1, task->use_stone);
}

} // namespace

// Cuts at each "][" and then strips the outer brackets: "[A:x][B:y]" first becomes "[A:x" and
// "B:y]", then "A:x" and "B:y". Empty pieces are dropped, and an empty dialog gives no lines.
std::vector<std::string> TaskLayer::getTalkArray(std::string_view dialog)
{
    constexpr std::string_view kJoint = "][";
    std::vector<std::string> lines;
    while (!dialog.empty()) {
        // For the last line find returns npos, which the minimum turns into the rest of the text.
        const std::size_t length = std::min(dialog.find(kJoint), dialog.size());
        if (length > 0)
            lines.emplace_back(dialog.substr(0, length));
        // Held to the size because the last line has no joint after it, and removing more than is
        // left would be undefined behaviour.
        dialog.remove_prefix(std::min(length + kJoint.size(), dialog.size()));
    }
    if (lines.empty())
        return lines;

    log("first1=%s", lines.front().c_str());
    if (lines.front().starts_with('['))
        lines.front().erase(0, 1);
    log("first2=%s", lines.front().c_str());
    log("last1=%s", lines.back().c_str());
    if (lines.back().ends_with(']'))
        lines.back().pop_back();
    log("last2=%s", lines.back().c_str());
    return lines;
}

void TaskLayer::touchEvent(Widget* sender)
{
    if (!tapGuard.accept())
        return;
    // The button carries its task as user object. A sender without one is taken for a drop, whose
    // parent is the card.
    if (Task* task = sender->getUserObject<Task>())
        begin(task);
    else if (const auto* card = as<TaskWidget>(sender->getParent()))
        showDrop(card->getDrop());
}

void TaskLayer::begin(Task* task)
{
    if (!requestIdle)
        return;
    tappedTask = task;
    // Checked before requestIdle is cleared, so that the stamina offer leaves the layer ready for
    // the next tap.
    if (profile().current_power < wholeNumber(task->power_use))
        return offerStamina();

    // Cleared before the talk and not just before the request, so that a second tap cannot start
    // another task while the talk or the purchase question is open.
    requestIdle = false;
    log("touchEvent set false");
    if (opensWithTalk(*task)) {
        talkTaskId = task->task_id;
        TalkLayer* talk = TalkLayer::create(getTalkArray(task->dialog));
        talk->setCallback(this, {this, &TaskLayer::talkCallback});
        overlay::show(talk);
    } else {
        executeOrOffer(*task, true);
    }
}

void TaskLayer::talkCallback()
{
    // The task is looked up again by its id, as the talk may have lasted a while. executeOrOffer
    // resets the id to 0, so a repeated callback does nothing.
    if (const Task* task = talkTaskId > 0 ? DataCenter::getInstance()->getTaskById(talkTaskId) : nullptr)
        executeOrOffer(*task, false);
}

void TaskLayer::executeOrOffer(const Task& task, bool withWaitDialog)
{
    talkTaskId = 0;
    if (task.use_stone != 0) {
        // Kept for DialogButtonClicked, which sends the purchase only if the player confirms.
        purchaseTaskId = task.task_id;
        showAlertDialog(format("挑战次数已用完,确定需要花费%d钻石执行一次任务吗？", task.use_stone), kBuyExecution,
                        DialogType::TwoButtons);
        return;
    }
    if (withWaitDialog)
        WaitDialog::show();
    GameRequest::getInstance()->exeTask(task.task_id, this);
    // The name has to match the one that playFight gives to reportMission, or the match's end
    // would not belong to its beginning.
    if (task.fight)
        TDCCMission::onBegin(format("task%d", task.task_id));
}

void TaskLayer::DialogButtonClicked(int button, int)
{
    if (dialogAction != kBuyExecution)
        return BaseLayer::DialogButtonClicked(button, kNoTag);
    if (button == kConfirmButton) {
        GameRequest::getInstance()->buyTask(purchaseTaskId, this);
    } else {
        // Declining sends no request, so no answer will come and taps have to be let in again
        // here. After a confirmation the layer stays busy with the request.
        requestIdle = true;
        log("DialogButtonClicked set true");
    }
    dialogAction.clear();
    purchaseTaskId = 0;
}

void TaskLayer::storeExecution(const std::string& body, bool bought, const Json& json)
{
    DataCenter& store = *DataCenter::getInstance();
    const Json& data = json["data"];
    const int taskId = toInt(CommonUtil::valueForKeyInData(body, "tid"));
    // Has to precede the updates below. Taken after them it would equal the new progress, and
    // followProgress would see no change.
    snapshot = Progress::now();
    if (bought)
        reportPurchase(taskId);
    GetHandle::getInstance()->updateGet(json);
    store.updateTaskInfo(data["copy"]);
    store.raiseTaskStar(taskId, data["battle"]["result"]["star"].textInt());
}

void TaskLayer::applyExecution(const std::string& body, const Json& json)
{
    const Json& data = json["data"];
    const std::string taskId = CommonUtil::valueForKeyInData(body, "tid");
    WaitDialog::close();
    rewards::queueLevelUp(data);
    // The guide follows the match that the player sees; queued for one he never saw, it would start over whatever
    // screen closes next, with cards that may have moved since.
    if (data.has("copy") && data["user_info"].has("task_copy_plan"))
        if (const char* guideName = guideFor(Progress::now().task))
            DataCenter::getInstance()->nextGuideName = guideName;
    // With a match the progress is followed at once, underneath the replay. Without one it waits
    // for the dial to close, when handleChange does it.
    if (const Ref<Replay> replay = playback::load(json)) {
        followProgress();
        playFight(replay, taskId);
    } else {
        DialData prize;
        prize.loadFromValue(json["data"]["turn_table"]);
        dialGrant = door::grant();
        // False only if the grant has been told and holds no gains; a grant not told yet may still
        // turn out to hold some.
        const bool gainsMayFollow = !dialGrant->isTold() || !dialGrant->getGains().empty();
        overlay::show(DialLayer::create(prize, gainsMayFollow), overlay::kDialOrder);
    }
}

void TaskLayer::playFight(Replay* replay, const std::string& taskId)
{
    tappedTask = nullptr;
    // Brings the played card's stars and attempts up to date even where followProgress left the
    // old cards standing. There is no card if the list has moved on to another chapter.
    if (TaskWidget* card = cardOf(toInt(taskId)))
        card->show();
    reportMission(format("task%s", taskId.c_str()), replay->result);
    playback::open(replay, overlay::kCampaignReplayOrder);
}

void TaskLayer::handleChange()
{
    followProgress();
    // The dial left the guide to what follows it, which it could not yet know.
    rewards::reveal(std::exchange(dialGrant, door::nothingGranted()).get(), overlay::kDialOrder, [] {
        // A level-up goes first; the pending guide starts here only when there is none to show.
        if (!rewards::showLevelUp(overlay::kDialOrder))
            guide::startPending();
    });
}

void TaskLayer::showDrop(const ItemType& drop)
{
    // Shoes come from the store and open at once, or not at all if the store lacks them. Other
    // drops are requested, and their detail opens when the answer reaches parseData.
    if (drop.type != ItemCode::Shoes)
        catalogue::request(drop.type, drop.id, this);
    else if (Shoes* shoes = DataCenter::getInstance()->getShoesById(drop.id))
        getParent()->addChild(ShoeDetailLayer::create(shoes, false), kPopupOrder);
}
