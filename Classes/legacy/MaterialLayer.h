// Trades purple shirt or shorts fragments for the formula of one of four teams.
#pragma once

#include "Classes/core/BaseLayer.h"

class MaterialLayer : public BaseLayer {
public:
    static MaterialLayer* create() { return engine::create<MaterialLayer>(); }
    void onEnter() override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    class Panel;

    Panel* shirtPanel = nullptr;
    Panel* shortsPanel = nullptr;
};
