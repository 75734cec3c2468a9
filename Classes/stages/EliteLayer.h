// The hub's challenge page: one row for each stage, which opens the stage's popup.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/core/TapGuard.h"
#include "engine/ui/ListView.h"

class EliteLayer : public BaseLayer {
public:
    static EliteLayer* create() { return engine::create<EliteLayer>(); }
    void init();
    void onEnter() override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void show();
    void touchEvent(engine::Widget* row);
    engine::Widget* firstRow() const;
    void elite1Req();
    void elite1();

    engine::ListView* list = nullptr;
    TapGuard tapGuard;
};
