// The arena's points shop: a popup of eight fixed goods. The server knows what they are, and who can afford them.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/Engine.h"

class ScoreExchange : public BaseLayer {
public:
    static ScoreExchange* create() { return engine::create<ScoreExchange>(); }
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    struct Goods;

    void fillTitleBand(engine::Node& band);
    void buildList(engine::Node& popup);
    engine::Widget* buildRow(const Goods& goods);
    void buy(int type);

    engine::CharMapLabel* pointsLabel = nullptr;
};
