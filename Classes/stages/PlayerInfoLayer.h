// Another player's profile: a summary, and the members of his team.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/PlayerInfo.h"

// The border is made by init, before any request, so the summary has a parent when the answer
// arrives. The record is a member and outlives the call that parses it.
class PlayerInfoLayer : public BaseLayer {
public:
    static PlayerInfoLayer* create(int userid) { return engine::create<PlayerInfoLayer>(userid); }
    void init(int shownUser);
    void onEnter() override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void showSummary(const PlayerTotalInfo& summary);
    void showTeam();

    int userid = 0;
    engine::Node* topBorder = nullptr;
    PlayerInfo player;
};
