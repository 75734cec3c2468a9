// Closes every match, played or skipped: the score, both line-ups and the rewards, under a win or lose banner.
// The first tap takes the banner away; the second closes the screen and opens the rewards or the level-up popup.
#pragma once

#include "Classes/data/Replay.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"

class ResultLayer : public engine::Layer {
public:
    static ResultLayer* create(Replay* replay) { return engine::create<ResultLayer>(replay); }

    void init(Replay* shown) { replay = shown; }
    void onEnter() override;

private:
    void show();
    void showHeader(bool won);
    void showScore(engine::Node& header);
    void showRating(engine::Node& header);
    void showRows();
    void showMember(const Member& member, bool team1, float y);
    /// Whether the player won his first duel.
    bool isMemberWin(const Member& member, bool team1) const;
    void showRewards();
    /// Adds a picture and a count to the rewards line, from `x` on, and returns where they end.
    float addReward(float x, const char* picture, int count, float scale, float gap = 4);

    void addBanner(float y, float height, const char* text);
    void showWinBanner();
    void showLoseBanner();
    void changeRect();
    void changeColor();

    void onTap();

    engine::Ref<Replay> replay;
    engine::Sprite* panel = nullptr;
    // Until the first tap:
    engine::Layout* banner = nullptr;
    engine::Sprite* bannerText = nullptr;
    engine::Sprite* loseFigure = nullptr;
    /// A black box over the lose banner's spotlight, which shrinks to switch it on.
    engine::Layout* lightCover = nullptr;
};
