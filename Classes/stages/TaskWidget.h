// One campaign task's card. Taps on its button and on its drop go to the task screen that it lies in.
#pragma once

#include "Classes/data/ItemType.h"
#include "Classes/data/StageRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

class TaskWidget : public engine::ImageView {
public:
    static TaskWidget* create(Task* task) { return engine::create<TaskWidget>(task); }
    void init(Task* shown);
    void onEnter() override;
    /// Rebuilds the card from its task and the campaign's progress; one that is not built yet is built so later.
    void show();

    Task* getTask() const { return task; }
    /// Its user object is the task. Builds the card if it is not built yet.
    engine::Button* getButton();
    const ItemType& getDrop() const { return drop; }

private:
    void addTerms();
    void addProgress(float y);
    void addStars();
    void addButton();
    void addDrop();
    void touchEvent(engine::Widget* sender);

    engine::Ref<Task> task;
    engine::Button* button = nullptr;
    ItemType drop;
};
