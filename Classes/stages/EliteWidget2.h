// One row of the challenge list: the stage's completion and the tries left today.
#pragma once

#include "Classes/data/StageRecords.h"
#include "engine/ui/Button.h"

class EliteWidget2 : public engine::Button {
public:
    static EliteWidget2* create(WrapInfo* stage) { return engine::create<EliteWidget2>(stage); }
    /// The stage becomes the row's user object.
    void init(WrapInfo* stage);
    void onEnter() override;

private:
    void show(const WrapInfo& stage);
};
