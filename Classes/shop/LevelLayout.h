// The rewards for every fifth player level. The tutorials of levels 10, 15 and 20 claim theirs here.
#pragma once

#include "Classes/shop/AwardListPage.h"

class LevelWidget;

class LevelLayout : public AwardListPage {
public:
    static LevelLayout* create() { return engine::create<LevelLayout>(); }

    void init();
    void onEnter() override;
    void onExit() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void addRows() override;
    LevelWidget* rowOf(int level) const;
    engine::Rect claimButtonRect(int level) const;
    void claim(int level);
    void scroll2Level(int level);
    void delayScroll2Level();
};
