// The arena's rules, and the prizes for each range of ranks. The server is asked for those only once.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/ui/ListView.h"

class RankRuleLayer : public BaseLayer {
public:
    static RankRuleLayer* create() { return engine::create<RankRuleLayer>(); }
    void init();
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void loadList();

    engine::ListView* list = nullptr;
};
