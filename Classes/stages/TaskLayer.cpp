/*
 * Builds a section's tabs and cards from the data store and keeps them in step with the player's
 * progress. What the store lacks is requested: storeAnswer writes the answer into the store, and
 * parseData then draws from there, so it relies on the storing having come first. Choosing a tab
 * replaces the card list through checkDetail and loadDetail. After a task has run, followProgress
 * compares the live progress with the snapshot taken before the answer was stored, and updates
 * only as much as the change calls for.
 */
#include "Classes/stages/TaskLayer.h"

#include "Classes/cards/CatalogueDetail.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/stages/BattleLayer.h"
#include "Classes/stages/StageParts.h"
#include "Classes/stages/TaskWidget.h"
#include "Classes/widgets/GuideHooks.h"

using namespace engine;
using namespace stages;

namespace {

constexpr float kNextFrame = 1.f / 60;
constexpr float kTabHeight = 60;
constexpr float kStripSpace = 73;
// Used both to lay out the list and, with kTopSpacer, to compute a card's offset in detailScroll;
// the two uses have to agree or the scroll lands beside the card.
constexpr float kCardMargin = 12;
constexpr float kTopSpacer = 2;
constexpr int kTabStarMargin = 10;
// Each of these tasks gets a pair of observers in delayNotifications, one for the position of its
// button and one for the tap.
constexpr int kGuidedTasks[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16};

int chapterOf(const Node* tab)
{
    return tab->getUserObject<Chapter>()->chapter_id;
}

int taskOf(const TaskWidget* card)
{
    return card->getTask()->task_id;
}

void scroll(ListView& list, float percent, bool animated, float seconds)
{
    if (animated)
        list.scrollToPercent(percent, seconds, true);
    else
        list.jumpToPercent(percent);
}

} // namespace

TaskLayer::Progress TaskLayer::Progress::now()
{
    // Read from the live profile at each call, so a value that must survive the storing of an
    // answer has to be copied first, as storeExecution does.
    return {profile().plan_sheet_id, profile().plan_chapter_id, profile().plan_task_id};
}

void TaskLayer::init(int section)
{
    sectionId = section;
    // Chapters already in the store are shown without a request. Otherwise the wait dialog stays
    // up through the chapter answer, and through the task request that may follow it, until
    // loadDetail closes it.
    if (DataCenter::getInstance()->getChaptersBySectionId(sectionId).empty()) {
        WaitDialog::show();
        GameRequest::getInstance()->chapterList(sectionId, this);
    } else {
        loadTab();
    }
}

void TaskLayer::onEnter()
{
    // No shield: the hub beneath takes the taps on its header.
    Layer::onEnter();
    scheduleOnce(&TaskLayer::delayNotifications, 0.1f);
}

void TaskLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    // Does not ask whether the layer is running, unlike parseData: an answer is worth storing even
    // when there is no longer a screen to draw it on.
    DataCenter& store = *DataCenter::getInstance();
    if (tag == "doTask" || tag == "buyTask")
        storeExecution(body, tag == "buyTask", json);
    else if (tag == "chapterList")
        store.updateChapters(json["data"]);
    else if (tag == "taskList")
        store.updateTasks(json["data"]);
}

void TaskLayer::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    if (!isRunning())
        return;
    DataCenter& store = *DataCenter::getInstance();
    if (tag == "chapterList") {
        loadTab();
    } else if (tag == "taskList") {
        // Reads the chapter selected now, so a late answer for a tab that the player has since
        // left does not bring that chapter's cards back.
        loadDetail(store.getTasksByChapterId(selectedChapterId));
    } else if (tag == "doTask" || tag == "buyTask") {
        applyExecution(body, json);
    } else {
        // Any other tag is taken for the answer to the catalogue request that showDrop makes for a
        // drop.
        getParent()->addChild(catalogue::detailFor(body, tag, json), kPopupOrder);
    }
}

// The chapter tabs.

void TaskLayer::loadTab()
{
    Sprite* strip =
        place(spriteOrBlank("instance/subTabBg.png"),
              {.at = {getWidth() / 2, BattleLayer::getMiddleRect().top()}, .anchor = Anchor::Top, .order = 1});
    const float arrowWidth = pictureSize("instance/left.png").width;
    const float middle = strip->getHeight() / 2;
    // One arrow's width is left free on each side: a layer 640 wide with arrows of 40 gets a list
    // of 560.
    tabList = strip->place(ListView::create({getWidth() - 2 * arrowWidth, kTabHeight}, Direction::Horizontal),
                           {.at = {arrowWidth, middle - kTabHeight / 2}});
    tabList->setBounces(true);
    strip->place(Sprite::create("instance/left.png"), {.at = {12, middle}});
    strip->place(Sprite::create("instance/right.png"), {.at = {628, middle}});

    const Vector<Chapter> chapters = DataCenter::getInstance()->getChaptersBySectionId(sectionId);
    // Selects the furthest chapter that is open. With chapters 4 to 6 and progress in 5 that is 5;
    // with progress in 9 it is 6. If none is open the selection stays 0, which checkDetail takes
    // as nothing to show.
    for (const Chapter* chapter : chapters)
        if (chapter->chapter_id <= Progress::now().chapter)
            selectedChapterId = std::max(selectedChapterId, chapter->chapter_id);
    // The selection has to be settled by now, because paintTab compares each tab with it.
    for (Chapter* chapter : chapters)
        addTab(chapter);
    refreshTab();
    checkDetail();
    scheduleOnce(&TaskLayer::delayScrollTab, kNextFrame);
}

void TaskLayer::addTab(Chapter* chapter)
{
    ImageView* tab = ImageView::create();
    // Must precede paintTab, which reads the chapter back from the tab.
    tab->setUserObject(chapter);
    paintTab(*tab);
    tab->onTap({this, &TaskLayer::tabTouchEvent});
    tab->place(text(chapter->c_name, 26), {.at = tab->getCentre()});
    tabList->addItem(tab);
}

void TaskLayer::paintTab(ImageView& tab) const
{
    // With progress in chapter 5 and chapter 4 selected, tab 6 looks closed, tab 4 current and tab
    // 5 done. That 5 is the one in progress shows by the running star that refreshTab adds.
    if (chapterOf(&tab) > Progress::now().chapter)
        tab.setPicture("instance/task_close.png");
    else
        tab.setPicture(chapterOf(&tab) == selectedChapterId ? "instance/task_cur.png" : "instance/task_done.png");
}

void TaskLayer::refreshTab()
{
    for (ImageView* tab : tabs()) {
        // The star may still be there from an earlier call. Without the removal, stars would pile
        // up on one tab, or stay on a chapter that is no longer the one in progress.
        tab->removeChildByTag(CommonUtil::kRunningStarTag);
        paintTab(*tab);
        if (chapterOf(tab) == Progress::now().chapter)
            CommonUtil::addRunningStarOnNode(tab, kTabStarMargin);
    }
}

void TaskLayer::tabTouchEvent(Widget* sender)
{
    if (chapterOf(sender) > Progress::now().chapter)
        return;
    selectedChapterId = chapterOf(sender);
    // Repainting is enough here: a tap changes the selection but not the progress, so the running
    // star stays where it is.
    for (ImageView* tab : tabs())
        paintTab(*tab);
    checkDetail();
    tabScroll(selectedChapterId, false);
}

void TaskLayer::delayScrollTab()
{
    const int reached = Progress::now().chapter;
    // When all the tabs lie below the chapter reached, that chapter has no tab in this section.
    // With tabs 1 to 4 and progress in 6, the scroll goes to the selected tab instead, which
    // loadTab set to 4.
    const bool passed = std::ranges::all_of(tabs(), [&](const Node* tab) { return chapterOf(tab) < reached; });
    tabScroll(passed ? selectedChapterId : reached, false);
}

void TaskLayer::tabScroll(int chapterId, bool animated)
{
    trace("tabScroll", format("chapterId=%d", chapterId));
    tabList->layOut();
    const float range = tabList->getContainer()->getWidth() - tabList->getWidth();
    const std::vector<ImageView*> all = tabs();
    const auto tab = std::ranges::find(all, chapterId, chapterOf);
    // A range of about zero or less means that the tabs fit and there is nothing to scroll.
    if (tab == all.end() || range <= 0.001f)
        return;
    // Takes the tabs to be equally wide. The third tab at a width of 160 starts at 320, which in a
    // range of 400 is 80 percent.
    const float offset = static_cast<float>(tab - all.begin()) * (*tab)->getWidth();
    scroll(*tabList, scrollPercent(offset, range), animated, 0.2f);
}

std::vector<ImageView*> TaskLayer::tabs() const
{
    return tabList->getChildrenOf<ImageView>();
}

// The task cards.

void TaskLayer::checkDetail()
{
    if (selectedChapterId == 0)
        return;
    // Stored tasks replace the cards at once. Otherwise the previous chapter's cards stay up until
    // the answer reaches loadDetail.
    const Vector<Task> tasks = DataCenter::getInstance()->getTasksByChapterId(selectedChapterId);
    if (tasks.empty())
        GameRequest::getInstance()->taskList(selectedChapterId, this);
    else
        loadDetail(tasks);
}

void TaskLayer::loadDetail(const Vector<Task>& tasks)
{
    if (stageList)
        stageList->removeFromParent();
    stageList = addList(*this, BattleLayer::getMiddleHeight() - kStripSpace, kCardMargin);
    addSpacer(*stageList, kTopSpacer);
    for (Task* task : tasks)
        stageList->addItem(TaskWidget::create(task));
    WaitDialog::close();
    // While this is pending, posReq gives the guide no position, since the cards are about to
    // move.
    scheduleOnce(&TaskLayer::delayScrollDetail, kNextFrame);
}

void TaskLayer::refreshDetail()
{
    // Redraws the cards in place, which keeps the list and its scroll position; show() skips those
    // not built yet.
    for (TaskWidget* card : cards())
        card->show();
}

/// A chapter that the player has passed has no card of the task in progress, and stays at its top.
void TaskLayer::delayScrollDetail()
{
    trace("delayScrollDetail");
    const int reached = Progress::now().task;
    if (std::ranges::any_of(cards(), [&](const TaskWidget* card) { return taskOf(card) >= reached; }))
        detailScroll(reached, false);
}

void TaskLayer::detailScroll(int taskId, bool animated)
{
    trace("detailScroll", format("taskId=%d", taskId));
    const std::vector<TaskWidget*> all = cards();
    const auto card = std::ranges::find(all, taskId, taskOf);
    if (card == all.end())
        return;
    // Takes the cards above to be as high as the one sought. For the third card at a height of 300
    // the offset is 2 * 312 + 2 = 626.
    const float offset = static_cast<float>(card - all.begin()) * (kCardMargin + (*card)->getHeight()) + kTopSpacer;
    scroll(*stageList, scrollPercent(offset, scrollRange(*stageList)), animated, 0.3f);
}

std::vector<TaskWidget*> TaskLayer::cards() const
{
    // There is no list until the first loadDetail; callers then get an empty vector, and so find
    // no card.
    return stageList ? stageList->getChildrenOf<TaskWidget>() : std::vector<TaskWidget*>{};
}

TaskWidget* TaskLayer::cardOf(int taskId) const
{
    const std::vector<TaskWidget*> all = cards();
    const auto card = std::ranges::find(all, taskId, taskOf);
    return card == all.end() ? nullptr : *card;
}

// Following the progress.

void TaskLayer::followProgress()
{
    const Progress reached = Progress::now();
    // Tested from the widest change to the narrowest, because a new section or chapter usually
    // brings a new task too, and only the widest handler should run.
    if (reached.section != snapshot.section)
        sectionChanged();
    else if (reached.chapter != snapshot.chapter)
        chapterChanged();
    else if (reached.task != snapshot.task)
        taskChanged();
    else
        refreshDetail();
}

void TaskLayer::sectionChanged()
{
    // sectionId is set once, in init, so this layer cannot move on to another section itself and
    // leaves that to the hub.
    if (BattleLayer* hub = BattleLayer::of(*this))
        hub->tabAction(BattleLayer::kCampaign);
}

void TaskLayer::chapterChanged()
{
    // Has to change before refreshTab, which paints the current tab by it.
    selectedChapterId = Progress::now().chapter;
    refreshTab();
    tabScroll(selectedChapterId, true);
    checkDetail();
}

void TaskLayer::taskChanged()
{
    // Comes before the scroll so that the newly opened card has its enabled button and running
    // star when it comes into view.
    refreshDetail();
    detailScroll(Progress::now().task, true);
}

// The tutorial.

void TaskLayer::delayNotifications()
{
    observe("closeDialLayer", &TaskLayer::handleChange);
    for (const int taskId : kGuidedTasks) {
        observe(format("task%dPosReq", taskId), [this, taskId] { posReq(taskId); });
        observe(format("task%d", taskId), [this, taskId] { tapForGuide(taskId); });
    }
}

void TaskLayer::posReq(int taskId)
{
    if (taskId == 6 || taskId == 7)
        trace(format("task%dPosReq", taskId).c_str());
    // A hole cut before the list has come to rest would miss the button, and lock the game.
    TaskWidget* card = cardOf(taskId);
    // A card can only come from stageList, so the list is not null once the card is found.
    // getButton builds the card if need be, which gives the rectangle a real button.
    if (card && !isScheduled(&TaskLayer::delayScrollDetail) && !stageList->isScrollingByItself())
        guide::answerEvenIfEmpty(format("task%dPosRes", taskId), guide::rectOf(card->getButton()));
}

void TaskLayer::tapForGuide(int taskId)
{
    if (TaskWidget* card = cardOf(taskId)) {
        // Goes through the same entry as a finger's tap, so the tap guard and the checks in begin
        // apply here too.
        touchEvent(card->getButton());
        guide::advance();
    }
}
