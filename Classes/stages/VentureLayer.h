// The arena: the player's standing, the opponents within reach, and the challenges that are left today.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/core/TapGuard.h"
#include "engine/scene/Label.h"
#include "engine/ui/ListView.h"

class VentureLayer : public BaseLayer {
public:
    static VentureLayer* create() { return engine::create<VentureLayer>(); }
    void init();
    void onEnter() override;
    void onExit() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void DialogButtonClicked(int button, int dialogTag) override;

private:
    void show();
    void buildStanding(engine::Node& panel);
    void buildBottomBar(engine::Node& bar);
    void updateInfo();
    void updateCounts();
    void scoreChanged();

    /// The handler behind the tap guard, which all of the screen's buttons and rows share.
    engine::Callback<engine::Widget*> guarded(engine::Callback<engine::Widget*> handler);
    void offerChallenges();
    void challenge(engine::Widget* button);
    void openExchange();
    void applyFight(const engine::Json& json);

    engine::BitmapLabel* rankNumberLabel = nullptr;
    engine::Label* rankTextLabel = nullptr;
    engine::ListView* opponentList = nullptr;
    engine::Label* remainingLabel = nullptr;
    engine::Label* purchasableLabel = nullptr;
    engine::BitmapLabel* pointsLabel = nullptr;
    int ownRank = 0; ///< 0 for none
    TapGuard tapGuard;
};
