// The card-fight playback, which the live one replaced: after a line-up of both teams, each round slides two card
// faces in, counts their values into the totals and gives the winner a fire. ReplayLayer4.cpp has the frame, the
// opening and the settlement; ReplayLayer4Round.cpp has a round.
#pragma once

#include "Classes/match/PlaybackLayer.h"
#include "Classes/widgets/RoleWidget.h"

class ReplayLayer4 : public PlaybackLayer {
public:
    static ReplayLayer4* create(Replay* replay) { return engine::create<ReplayLayer4>(replay); }

    void onEnter() override;

private:
    /// From the window's middle to each gold bar.
    static constexpr float kBarOffset = 320;
    static constexpr int kFightOrder = 1;
    static constexpr int kScoreOrder = 2;

    /// A team's part in the round being played. Without a member it has none, and everything here is empty.
    struct Fighter {
        const Member* member = nullptr;
        int power = 0;
        bool hasSkill = false;
        int skillValue = 0;
        RoleWidget* card = nullptr;
        engine::Label* nameLabel = nullptr;
        engine::CharMapLabel* valueLabel = nullptr;
        engine::Sprite* word1 = nullptr;
        engine::Sprite* word2 = nullptr;
    };

    /// Team 1 is on the left, and team 2 is its mirror image.
    struct Side {
        bool team1 = false;
        engine::Layer* cardsLayer = nullptr;
        engine::Label* teamLabel = nullptr;
        /// Its text is the total as far as it has been counted.
        engine::CharMapLabel* totalLabel = nullptr;
        int total = 0;
        int step = 0;
        int wins = 0;
        Fighter fighter;

        float outward() const { return team1 ? -1 : 1; }
        /// The x at this distance from the side's edge of the window, and from the window's middle.
        float fromEdge(float distance) const;
        float fromMiddle(float distance) const;
        /// An anchor on the edge that faces outwards.
        engine::Vec2 outerAnchor(float y) const { return {team1 ? 0 : 1, y}; }
        const char* counterName() const;
    };

    static float topBarY();
    static float bottomBarY();
    const std::string& teamName(const Side& side) const;

    // The frame and the opening.
    void showBasic();
    void loadCards();
    void addCardsToLayer(const Side& side);
    void startFightAnimation1();
    void startFightAnimation2();
    void initFightCommontLayer();
    /// Places the node unseen, and fades it in at the playback's pace.
    template <class T>
    T* fadeInOn(engine::Node& parent, T* node, engine::Placement placement, float seconds)
    {
        placement.opacity = 0;
        parent.place(node, placement)->run(paced(engine::fadeIn(seconds)));
        return node;
    }

    // A round's opening.
    void loadRound();
    void takeUpRound(Side& side, int position, int skill, const std::array<int, 2>& skillValues);
    void addCard(Side& side);
    void addCardAnimationFinish();
    void textAniamtionStart();
    void fightTextAnimationStart(Side& side);
    void fightTextAnimation1(Side& side);
    void fightTextAnimation2(Side& side);
    void showFightValueAnimationFinish();
    /// Those that have a card in this round, the left first.
    std::vector<Side*> fightingSides();

    // The totals.
    void updateBottomFightValueAnimation(Side& side, int value);
    void updateTotalFightValueAnimation(Side& side);

    // The skill bursts.
    void startSmallCosmosAnimation();
    void smallCosmosBreakOutAnimation();
    void smallCosmasleBreakWithIndex(Side& side);
    void showSkillLayer(const RoleWidget& card);
    void skillLayerFadeout();
    void updateFightValueAnimation(Side& side);
    void updateFightValueFinish(Side& side);

    // A round's end.
    void cardDeadAnimation();
    void cardDeadFinishAnimation();
    engine::Sprite* createFireAnimationSprite(const Side& side);
    void cardfightEndAnimation();
    void updateCardItemWith(int round);
    Side& roundWinner() { return currentRound->win == 1 ? left : right; }

    // The settlement.
    void calculateResult();
    void calculateResultAnimation1();
    void calculateResultAnimation2();
    /// How many more rounds the side has won than the other, as the record says.
    int leadOf(const Side& side) const;
    engine::Layer* addBannerHalf(const Side& side, float top, const std::vector<engine::Node*>& pieces);

    Side left{.team1 = true};
    Side right;
    /// Holds the black band, and whatever lasts for one round.
    engine::Layer* fightLayer = nullptr;
    engine::Sprite* vsSprite = nullptr;
    int roundIndex = -1;
    const Round2* currentRound = nullptr;
    /// The side whose burst is on or next, and the one after it.
    Side* firstBurst = nullptr;
    Side* secondBurst = nullptr;
};
