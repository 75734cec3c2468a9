// Levels a player card. Its talent grows with it.
#pragma once

#include "Classes/cards/TrainLayer.h"
#include "Classes/data/RoleCard.h"

class RoleTrainLayer : public TrainLayer {
public:
    static RoleTrainLayer* create(RoleCard* card) { return engine::create<RoleTrainLayer>(card); }

private:
    void buildExtraRows(engine::Node& panel) override;
    // No value means that there is nothing to preview.
    void previewExtraRows(std::optional<int> higherLevel) override;
    std::string talentAt(int level) const;

    // Null until buildExtraRows has run, which must therefore come before previewExtraRows.
    engine::Label* talentPreview = nullptr;
};
