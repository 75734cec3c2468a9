// One place in the arena's rankings.
#pragma once

#include "Classes/data/ListRecords.h"
#include "engine/ui/Widget.h"

// Keeps a counted reference to its record, so getData still works for a tap after the shared
// ranking has been replaced.
class RankListWidget : public engine::Widget {
public:
    static RankListWidget* create(Rank* rank) { return engine::create<RankListWidget>(rank); }
    void init(Rank* shown) { rank = shown; }
    void onEnter() override;
    Rank* getData() const { return rank; }

private:
    void addRank();
    void addPlayer();

    engine::Ref<Rank> rank;
};
