// The arena's rankings. A tap on a row opens that player's profile.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/ui/ListView.h"

class RankListLayer : public BaseLayer {
public:
    static RankListLayer* create() { return engine::create<RankListLayer>(); }
    void init();
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void loadData();

    engine::ListView* list = nullptr;
};
