// The row of one stage of an activity.
#pragma once

#include "Classes/data/StageRecords.h"
#include "engine/ui/Button.h"

class ActInnerWidget : public engine::Button {
public:
    static ActInnerWidget* create(ActInner* stage) { return engine::create<ActInnerWidget>(stage); }
    /// The stage becomes the row's user object.
    void init(ActInner* stage);
    void onEnter() override;

private:
    void show();

    bool open = false;
};
