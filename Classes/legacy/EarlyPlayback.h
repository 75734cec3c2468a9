// The frame of the first three match playbacks: a court that takes no input and plays a replay's rounds to the result.
// Team 1 is the bottom side ("btm") and team 2 the top side ("up"). Places 1 to 5 are the lanes, and place n + 5 is
// the bench of lane n.
#pragma once

#include "Classes/core/DialogButtonDelegate.h"
#include "Classes/data/Replay.h"
#include "engine/scene/Layer.h"

class EarlyPlayback : public engine::Layer, public DialogButtonDelegate {
public:
    void init(Replay* replay) { setRepInfo(replay); }
    void onEnter() override;
    void onExit() override;
    /// Confirming ends the application.
    void DialogButtonClicked(int button, int dialogTag) override;

    Replay* getRepInfo() const { return repInfo; }
    void setRepInfo(Replay* replay) { repInfo = replay; }

protected:
    static constexpr int kLanes = 5;
    static constexpr int kPlaces = 2 * kLanes;
    static constexpr int kActiveIconOrder = 1;
    static constexpr int kOverlayOrder = 2;

    /// By place, from 0.
    using Spots = std::array<engine::Vec2, kPlaces>;

    /// One side's share of the current round. Writing to it changes the record.
    struct Turn {
        const std::string& pos;
        int& skill;
        std::array<int, 2>& raises;
        int points;
    };

    /// The spots of five lanes and of their bench row, which grows from the middle outwards.
    static Spots formation(const std::array<engine::Vec2, kLanes>& lanes, float benchY, float benchPitch);
    static engine::Action lightAnimation();
    static void logSubstitutions(bool btm, bool up);

    void showBg(int order);
    /// Those with a place, in the order in which they are drawn: both teams' starters, then both benches.
    std::vector<Member*> listPlayers() const;
    Turn turnOf(bool isBtm) const;
    /// Plays the next round, or hands over to the result.
    void loadRounds();
    virtual void loadRound() = 0;

private:
    void showResult();

    engine::Ref<Replay> repInfo;
    int curRound = -1;
};
