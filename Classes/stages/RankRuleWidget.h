// The prizes of one range of arena ranks.
#pragma once

#include "Classes/data/ConfigRecords.h"
#include "engine/ui/Widget.h"

class RankRuleWidget : public engine::Widget {
public:
    static RankRuleWidget* create(RankRuleItem* rule) { return engine::create<RankRuleWidget>(rule); }
    void init(RankRuleItem* shown) { rule = shown; }
    void onEnter() override;

private:
    engine::Ref<RankRuleItem> rule;
};
