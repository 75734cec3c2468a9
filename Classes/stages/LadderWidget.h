// One place on the arena's ladder: an opponent to challenge, or a vacancy to take.
#pragma once

#include "Classes/data/ListRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

class LadderWidget : public engine::ImageView {
public:
    static LadderWidget* create(ArenaListItem* opponent) { return engine::create<LadderWidget>(opponent); }
    void init(ArenaListItem* shown);
    void onEnter() override;

    /// Hears the row's button, whose user object is the record.
    void setTouchCallback(engine::Callback<engine::Widget*> handler);
    ArenaListItem* getData() const { return opponent; }

private:
    void show();

    engine::Ref<ArenaListItem> opponent;
    engine::Button* button = nullptr;
    engine::Callback<engine::Widget*> challenge;
};
