// Plays a match that the server has decided: the teams walk in, each round is a duel of two icons for a ball, and the
// balls are tallied. It is one chain of steps, each started by the end of the last one's action. The sources follow
// that chain: ReplayLayer5.cpp (intro and round loop), ReplayLayer5Duel.cpp and ReplayLayer5Tally.cpp.
#pragma once

#include "Classes/match/PlaybackLayer.h"
#include "Classes/widgets/BaseIcon.h"

#include <array>

namespace stunt {
struct Style;
}

class ReplayLayer5 : public PlaybackLayer {
public:
    static ReplayLayer5* create(Replay* replay) { return engine::create<ReplayLayer5>(replay); }

    void init(Replay* replay);
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kLanes = 5;
    static constexpr int kBallSlots = 10;
    /// A match has a duel for each place of a ball on either side at most. A longer one, with the back key doing
    /// nothing, would hold the player for hours, so the rounds after these are not played: the result is the server's.
    static constexpr int kMostRounds = 2 * kBallSlots;
    static constexpr char kNumberFont[] = "replay/skill/repNumber.fnt";

    static constexpr int kIconOrder = 0;
    static constexpr int kVeilOrder = 1;
    static constexpr int kLineOrder = 2;
    static constexpr int kDuelOrder = 3;
    static constexpr int kSkillOrder = 4;
    static constexpr int kStripOrder = 20;
    static constexpr int kControlOrder = 21;

    /// One team. Team 1 plays from the bottom and has its balls and total on the left; team 2 is the mirror image.
    struct Side {
        /// Away from the centre: -1 for team 1 (down, and left), 1 for team 2.
        int outward = 0;
        int tagOffset = 0;
        /// By position: the starters' row, then the bench's.
        std::array<engine::Vec2, 2 * kLanes> rowSlots;
        /// By lane: the arc where the five on court stand between duels.
        std::array<engine::Vec2, kLanes> homeSlots;
        std::array<engine::Vec2, kBallSlots> ballSlots;
        float starterScale = 1;
        float benchScale = 1;
        float substituteScale = 1;

        std::vector<BaseIcon*> starterIcons;
        std::vector<BaseIcon*> benchIcons;
        std::vector<engine::Sprite*> winBalls;

        /// Its text is the total as far as it has been counted.
        engine::Label* totalLabel = nullptr;
        int totalTarget = 0;
        int totalStep = 0;

        // Of the round being played. A side may have nobody in it.
        BaseIcon* curIcon = nullptr;
        int skill = 0;
        int skillValue = 0;
    };

    static const Member& memberOf(const BaseIcon& icon) { return *icon.getUserObject<Member>(); }
    static int laneOf(const BaseIcon& icon) { return (memberOf(icon).card_pos - 1) % kLanes; }
    Side& opponentOf(const Side& side) { return &side == &down ? top : down; }

    // The intro.
    void layOutSlots();
    void showTop();
    void showStrip();
    void showPlates();
    void showTotal(Side& side);
    void teamIn();
    BaseIcon* walkIn(const Side& side, Member* member, float scale);
    void teamInDone();
    void showStart();
    void showStartDone();

    // The round loop.
    void loadRound();
    static void takeUpRound(Side& side, int position, int skill, const std::array<int, 2>& skillValues);
    void switchMembers();
    void startDuel();
    engine::Vec2 getMemberOnTeamPos(const Side& side) const;
    void showDarkLayer(engine::Callback<engine::Node*> done);
    void hiddenDarkLayer();
    void showLineSprite(engine::Vec2 at, int quality);
    void hiddenLineSprite(float seconds);
    void showHLineSprite(int quality);
    void hiddenHLineSprite();

    // A duel.
    void iconAttack(engine::Vec2 meeting);
    void showLight(engine::Vec2 at);
    void showNumber(engine::Vec2 meeting);
    void showSkill(Side& side);
    void showMove(Side& side);
    void showStyle(const stunt::Style& style, int picture, int quality, const engine::Action& completion);
    void showMovie(Side& side);
    static void unloadMovies();
    void showSkillNumber(Side& side);
    void finishSkill(const Side& side);
    void iconAttackResult();
    void iconAttackPart2_1();
    void iconAttackPart2_2();
    void iconAttackPart2_3();
    void iconAttackPart2_4();
    Side& roundWinner() { return curRound->win == 1 ? down : top; }
    void handleGray();
    void finishDuel(const Side& carrier);
    void addWinBall();

    // The totals and the tally.
    void showAdditionChange(int value, Side& side);
    void additionTick(Side& side);
    void additionChangeDone();
    void tally();
    void showTallyLabel(std::string text, engine::Vec2 ballSlot, float fadeSeconds);
    float cancelPairs();
    void showAddRateLabel();
    void closeUpSurplus(float pairsSeconds);
    void additionChange();
    Side& matchWinner() { return down.winBalls.size() >= top.winBalls.size() ? down : top; }
    int countPairs() const;
    int countSurplus() const;

    Side down;
    Side top;
    int roundIndex = -1;
    const Round2* curRound = nullptr;
    engine::ColorLayer* darkLayer = nullptr;
    engine::Sprite* lineSprite = nullptr;
    engine::Sprite* hLineSprite = nullptr;
    bool membersSwitched = false;
    /// The next count that arrives opens the result screen.
    bool roundsFinished = false;
};
