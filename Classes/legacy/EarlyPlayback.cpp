/*
 * Drives a replay round by round: loadRounds advances the counter and hands over to the subclass's
 * loadRound, or to the result when no round is left. The subclass must call loadRounds again when
 * its round has ended, or the match stops there. turnOf gives either side's part of the current
 * round in one shape, so the same code can serve both teams.
 */
#include "Classes/legacy/EarlyPlayback.h"

#include "Classes/core/Core.h"
#include "Classes/core/ExitPrompt.h"
#include "Classes/data/DataCenter.h"
#include "Classes/match/ResultLayer.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void EarlyPlayback::onEnter()
{
    Layer::onEnter();
    shieldTouches();
    listenToKeys([] {});
    CommonUtil::playBackgroundMusic("sound/battle.mp3", true);
}

void EarlyPlayback::onExit()
{
    CommonUtil::playBackgroundMusic(DataCenter::getInstance()->lastMusic, true);
    Layer::onExit();
}

void EarlyPlayback::DialogButtonClicked(int button, int)
{
    if (button == kConfirmButton)
        ExitPrompt::quitGame();
}

EarlyPlayback::Spots EarlyPlayback::formation(const std::array<Vec2, kLanes>& lanes, float benchY, float benchPitch)
{
    // Seats in pitches from the middle: lanes 2 and 3 sit one to the left and right, lanes 4 and 5
    // two.
    constexpr std::array<float, kLanes> kSeats{0, -1, 1, -2, 2};

    Spots spots;
    for (int lane = 0; lane < kLanes; ++lane) {
        spots[lane] = lanes[lane];
        spots[lane + kLanes] = {windowSize().width / 2 + kSeats[lane] * benchPitch, benchY};
    }
    return spots;
}

Action EarlyPlayback::lightAnimation()
{
    return AnimateUtil::actionWith("team/light.plist", 0.1f);
}

void EarlyPlayback::logSubstitutions(bool btm, bool up)
{
    // The two flags serve as indexes: bottom first, then top, with true as 1.
    constexpr const char* kLines[2][2]{{"无需换位", "敌方需要换位"}, {"我方需要换位", "双方都需要换位"}};
    log("%s", kLines[btm][up]);
}

void EarlyPlayback::showBg(int order)
{
    Sprite* court =
        page::addGround(*this, "replay/repBg.jpg", page::kNavyShade, {.at = windowSize().centre(), .order = order});
    court->place(Sprite::create("replay/tb.png"), {.at = {court->getWidth() / 2, 50}});
}

std::vector<Member*> EarlyPlayback::listPlayers() const
{
    std::vector<Member*> players;
    for (const auto* group :
         {&repInfo->team1Starters, &repInfo->team2Starters, &repInfo->team1Bench, &repInfo->team2Bench})
        players.insert(players.end(), group->begin(), group->end());
    return players;
}

EarlyPlayback::Turn EarlyPlayback::turnOf(bool isBtm) const
{
    // curRound starts at -1, so this may be called only after loadRounds has moved it to a round.
    Round2& round = *repInfo->rounds[curRound];
    if (isBtm)
        return {round.pos1, round.skill1, round.s_e1Values, round.score1};
    return {round.pos2, round.skill2, round.s_e2Values, round.score2};
}

void EarlyPlayback::loadRounds()
{
    trace("loadRounds");
    // The counter moves first: with three rounds, calls one to three play rounds 0 to 2 and the
    // fourth shows the result.
    if (++curRound >= std::ssize(repInfo->rounds))
        return showResult();
    log("播放第%d回合", curRound);
    loadRound();
}

void EarlyPlayback::showResult()
{
    trace("showResult");
    overlay::show(ResultLayer::create(repInfo), overlay::kResultOrder);
    // Comes last, because leaving the parent may end this object's life.
    removeFromParent();
}
