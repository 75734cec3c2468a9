// An activity's banner in the list of activities, with a badge that says whether it is open.
#pragma once

#include "Classes/data/StageRecords.h"
#include "engine/ui/Button.h"

class ActivityBattleWidget : public engine::Button {
public:
    static ActivityBattleWidget* create(ActOut* activity) { return engine::create<ActivityBattleWidget>(activity); }
    /// Drops every activity's banner from the texture cache.
    static void evictBanners();

    /// The activity becomes the banner's user object.
    void init(ActOut* activity);
    void onEnter() override;
};
