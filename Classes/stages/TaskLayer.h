// One campaign section: its chapters as tabs, and the chosen chapter's tasks as cards. It runs a task from the tap to
// the match or the dial, and follows the player's progress.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/core/BaseLayer.h"
#include "Classes/core/TapGuard.h"
#include "Classes/data/StageRecords.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

class ItemType;
class Replay;
class TaskWidget;

class TaskLayer : public BaseLayer {
public:
    static TaskLayer* create(int sectionId) { return engine::create<TaskLayer>(sectionId); }
    void init(int section);
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void DialogButtonClicked(int button, int dialogTag) override;

    /// A tap on a card's button or on its drop.
    void touchEvent(engine::Widget* sender);
    /// The lines of "[A:x][B:y]".
    static std::vector<std::string> getTalkArray(std::string_view dialog);

private:
    struct Progress {
        static Progress now();

        int section = 0;
        int chapter = 0;
        int task = 0;
    };

    // The tabs and the cards (TaskLayer.cpp).
    void loadTab();
    void addTab(Chapter* chapter);
    void paintTab(engine::ImageView& tab) const;
    void refreshTab();
    void tabTouchEvent(engine::Widget* sender);
    void delayScrollTab();
    void tabScroll(int chapterId, bool animated);
    void checkDetail();
    void loadDetail(const engine::Vector<Task>& tasks);
    void refreshDetail();
    void delayScrollDetail();
    void detailScroll(int taskId, bool animated);
    std::vector<engine::ImageView*> tabs() const;
    std::vector<TaskWidget*> cards() const;
    TaskWidget* cardOf(int taskId) const;

    void followProgress();
    void sectionChanged();
    void chapterChanged();
    void taskChanged();

    void delayNotifications();
    void posReq(int taskId);
    void tapForGuide(int taskId);

    // Running a task (TaskLayerExecution.cpp).
    void begin(Task* task);
    void talkCallback();
    void executeOrOffer(const Task& task, bool withWaitDialog);
    void storeExecution(const std::string& body, bool bought, const engine::Json& json);
    void applyExecution(const std::string& body, const engine::Json& json);
    void playFight(Replay* replay, const std::string& taskId);
    void handleChange();
    void showDrop(const ItemType& drop);

    int sectionId = 0;
    int selectedChapterId = 0;
    engine::ListView* tabList = nullptr;
    engine::ListView* stageList = nullptr;
    int talkTaskId = 0;
    int purchaseTaskId = 0;
    Progress snapshot; ///< as it stood before the last execution's answer
    TapGuard tapGuard;
    engine::Ref<Task> tappedTask;
    /// What a task without a match granted, revealed once its dial closes.
    engine::Ref<door::Grant> dialGrant = door::nothingGranted();
};
