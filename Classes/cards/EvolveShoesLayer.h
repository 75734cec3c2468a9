// The shop's tab on which three idle pairs of shoes are combined into one pair of the next level.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/Engine.h"

class Shoes;

class EvolveShoesLayer : public BaseLayer {
public:
    static EvolveShoesLayer* create() { return engine::create<EvolveShoesLayer>(); }
    void init();
    void onEnter() override;
    void onExit() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

    void moveLevelToTop(int level);

private:
    void checkShow();
    void stopBlocking();

    void show();
    void buildLevel(int level, float top);
    engine::Node* buildItem(Shoes& shoes, bool withButton);
    /// Makes one pair of these shoes out of three of the level below.
    void combineInto(int shoesId);

    void hookCombining(const char* suffix, int shoesId);
    engine::Node* findButton(int shoesId) const;

    engine::ScrollView* scrollView = nullptr;
    /// The wait dialog on stage is this tab's.
    bool blocking = false;
};
