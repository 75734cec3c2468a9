// The first match playback. A round's two icons meet in the middle, two random cards clash, and the points are added.
#pragma once

#include "Classes/legacy/EarlyPlayback.h"
#include "Classes/legacy/ScoreTiles.h"
#include "engine/ui/Layout.h"

class BaseIcon;

class ReplayLayer : public EarlyPlayback {
public:
    static ReplayLayer* create(Replay* replay) { return engine::create<ReplayLayer>(replay); }

    void onEnter() override;

    /// The icon that a round's "team-position" names; null when there is none.
    BaseIcon* getIconByPos(const std::string& pos) const;
    /// The index of the spot, of either team, that the icon stands on; -1 when there is none.
    int getIconPos(const BaseIcon* icon) const;

private:
    struct Side {
        bool isBtm;
        float benchScale;
        Spots spots{};
        ScoreTiles tiles{};
        int score = 0;
    };

    void loadTeam();
    void addIcon(Member& member);
    void loadScore(Side& side, float x, const char* tilePicture, const std::string& teamName);
    void loadVsLayer();
    BaseIcon* getIconByPos(int index, const Side& side) const;
    BaseIcon* playerOf(const Side& side) const { return getIconByPos(turnOf(side.isBtm).pos); }

    // A round, step by step.
    void loadRound() override;
    void switchCard(int from, int to, const Side& side);
    void meetInMiddle();
    void vsStart();
    void cardMoveDone();
    void animationDone();
    void card1Action();
    void card2Action();
    void cardActionDone();
    void iconBack(const Side& side);
    void playLight(void (ReplayLayer::*next)());
    /// Started after the moves that it waits for, it ends after them too, and needs no icon or card to carry it.
    void after(float seconds, void (ReplayLayer::*next)());

    Side btm{.isBtm = true, .benchScale = 0.75f};
    Side up{.isBtm = false, .benchScale = 0.7f};
    std::vector<BaseIcon*> icons;
    engine::ColorLayer* vsLayer = nullptr;
    engine::Sprite* leftCard = nullptr;
    engine::Sprite* rightCard = nullptr;
    engine::Layout* vsPanel = nullptr;
};
