// The hub's league page: the ladder of cups, their reset, and the automatic challenge that fights the passed cups
// again.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/StageRecords.h"
#include "Classes/stages/TickerLayer.h"
#include "engine/ui/ListView.h"

class LeagueLayer : public BaseLayer {
public:
    static LeagueLayer* create() { return engine::create<LeagueLayer>(); }
    void onEnter() override;
    void onExit() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void buildControls(float y);
    void refreshList();
    static engine::Vector<LeagueItem> getArrayByLevel(int level);
    void delayScroll();
    void applyFight(const engine::Json& json);

    // The automatic challenge.
    void askForAutomatic();
    void showTicker();
    void fightAutomatically(const LeagueItem& cup);
    void automaticFightAnswered(const engine::HttpResponse& response);
    void tickerEvent();
    void RemoveTicker();

    struct NextCup {
        int index = 0; ///< in the list
    };
    struct AutomaticRun {
        engine::Ref<TickerLayer> ticker; ///< null while there is no run
        int countdown = 0;
        int gainedCoins = 0;
        bool failed = false; ///< a fight was refused or went astray
    };

    engine::Label* resetCountLabel = nullptr;
    engine::ListView* cupList = nullptr;
    std::optional<NextCup> nextCup;
    AutomaticRun automatic;
    int fightsApplied = 0;
    /// The last cup passed before the last fight's answer was stored.
    int passedBeforeFight = 0;
};
