// The third match playback. In each round random skills raise the players' values, and then each attacks the other's
// defence in a duel of their cards.
#pragma once

#include "Classes/legacy/CourtPlayback.h"

class ReplayLayer3 : public CourtPlayback {
public:
    static ReplayLayer3* create(Replay* replay) { return engine::create<ReplayLayer3>(replay); }

private:
    void showInfo() override;
    void slidePanelsIn();

    engine::Action addEffects(Skill skill, engine::Sprite& picture, engine::Action moves) override;
    void skillDone(Side& side, bool shown) override;
    void updateValue(Side& side, Stat stat);
    void updateValueDone(Side& side, Stat stat);
    void changeLabelToValue(engine::TextNode* label, int value, engine::Action then);
    void updateLabel();
    void skillsDone() override { showAttack(btm); }

    void showAttack(Side& attacker);
    /// Made when it is first needed in a round.
    engine::Sprite* duelCardOf(const Side& side);
    void addScore(Side& attacker, engine::Label& duelLabel);
    void changeScoreDone(Side& side) override { attackDone(side); }
    void attackDone(const Side& attacker);

    engine::Sprite* btmDuelCard = nullptr;
    engine::Sprite* upDuelCard = nullptr;

    engine::TextNode* changingLabel = nullptr;
    int labelStep = 0;
    int labelTarget = 0;
    engine::Action updateLabelCallback;
};
