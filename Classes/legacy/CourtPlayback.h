// What the second and third playback share: the court with its icons and scoreboard, the flow from round to round, and
// the skill shows. A subclass plays what happens between the heads' arrival in the middle and their return.
#pragma once

#include "Classes/legacy/CourtPanel.h"
#include "Classes/legacy/EarlyPlayback.h"
#include "Classes/legacy/MovingLights.h"
#include "Classes/legacy/ScoreTiles.h"

#include <map>
#include <set>

class BaseIcon;

class CourtPlayback : public EarlyPlayback {
public:
    /// Lay-up, dunk, block, defence, shot, rebound and getting past a defender.
    enum class Skill { Shanglan = 1, Guanlan, Gaimao, Fangshou, Shelan, Lanban, Guoren };

    /// Stretches the entry, the substitutions and the skills.
    static constexpr float kTimeScale = 1.2f;

    void init(Replay* replay);
    void onEnter() override;
    void onExit() override;

    /// The icon that a round's "team-position" names, wherever it stands now; null when there is none.
    BaseIcon* getIconByPos(const std::string& pos) const;
    /// The place, from 1, that one of the court's icons has now.
    int getIconPos(const BaseIcon& icon) const;

    /// Lays `count` fading copies of the sprite along a line, up to but not on its end.
    static void smearSprite(engine::Sprite* sprite, engine::Node* parent, engine::Vec2 start, engine::Vec2 end,
                            int count);

protected:
    struct Side {
        bool isBtm;
        Spots positions{};
        ScoreTiles tiles{};
        int score = 0;
        /// Null until a round has made it.
        CourtPanel* panel = nullptr;

        /// The round's player, and the move that takes his head back to his lane. Null when the round names nobody.
        BaseIcon* icon = nullptr;
        engine::Action wayBack{};
        /// By Stat. A side without a player keeps those of its last.
        std::array<int, 2> values{};

        int team() const { return isBtm ? 1 : 2; }
        const Member* player() const;
    };

    // The round, for the subclass.

    /// The heads have arrived: shows the panels and plays the round, which ends in resetHeadsAction.
    virtual void showInfo() = 0;
    /// Hides the icons, dims the court with a new infoLayer and clears the panels' stars.
    void openInfoLayer();
    /// Takes the player's values, and shows all else about him on the side's panel.
    static void introduce(Side& side);
    void resetHeadsAction();

    // Scores.

    /// Flips the side's tiles up to the new score, then calls changeScoreDone.
    void changeScore(Side& side, int newScore);
    virtual void changeScoreDone(Side& side) = 0;

    // Skills.

    /// The bottom side's skill if it has one, else showSkill2.
    void showSkill1();
    /// The top side's skill if it has one, else skillsDone.
    void showSkill2();
    /// May put effects around the moves of the acting picture, which is on the skillLayer already.
    virtual engine::Action addEffects(Skill, engine::Sprite& /*picture*/, engine::Action moves) { return moves; }
    /// The side's skill has been shown, or had to be left out. Its layers are gone.
    virtual void skillDone(Side& side, bool shown) = 0;
    virtual void skillsDone() = 0;
    /// Replaces one of the round's raises with a random one, and returns that.
    int drawRaise(const Side& side, Stat stat);
    static std::string raiseText(Stat stat, int raise);

    Side& opponentOf(const Side& side) { return side.isBtm ? up : btm; }
    /// The player's whole card; null without a player or a picture.
    static engine::Sprite* buildCard(const Side& side);
    /// The same, and its textures are dropped when the screen leaves.
    engine::Sprite* buildSpriteByBaseIcon(const Side& side);
    /// Removes the layer, if there is one, and forgets it.
    static void discard(engine::Layer*& layer);

    Side btm{.isBtm = true};
    Side up{.isBtm = false};
    engine::Layer* infoLayer = nullptr;
    engine::Layer* skillLayer = nullptr;

private:
    // The court.
    void loadKeepRoles();
    void loadParams();
    void loadScore(Side& side, float x, const std::string& teamName);
    void enter();
    void loadTeam();
    void addIcon(Member& member);
    static float scaleOn(const Side& side, int slot);
    void checkUnuseRole(const std::string& pictureId);
    engine::Layer* addDimmedLayer();

    // From round to round.
    void oneEnterDone();
    void showStart();
    void loadRound() override;
    void showStage1();
    void switchCards();
    void switchCard(const Side& side);
    void sendToSlot(BaseIcon& icon, const Side& side, int slot);
    void oneSwitchDone();
    void headsAction();
    engine::Action bringHeadForward(Side& side);
    /// Runs each player's move on his icon, and goes on when they have ended; at once if there is no player.
    void moveHeads(const engine::Action& btmMove, const engine::Action& upMove, const engine::Callback<>& then);

    // Skills.
    void showFocus(Side& side);
    void playSkill(Skill skill, Side& side);
    /// Puts the acting picture at its start, and returns its moves.
    engine::Action choreograph(Skill skill, engine::Sprite& picture, const Side& side);
    engine::Action playSkill_guoren(engine::Sprite& picture, const Side& defender);
    void smear();
    void endSkill(Side& side);

    std::vector<BaseIcon*> icons;
    std::map<int, int> tagToPos;
    int enterCount = 0;
    int switchCount = 0;

    engine::Layer* focusLayer = nullptr;
    MovingLights movingLights{kTimeScale};
    engine::Sprite* smearNode = nullptr;

    /// Picture ids: those of the player's own team, whose textures stay, and the others that were shown.
    std::set<std::string> keepRoles;
    std::set<std::string> unuseRoles;
};
