// One round: the rush, the two powers, the top player's skill, the bottom player's, and the outcome.
#include "Classes/match/ReplayLayer5.h"

#include "Classes/core/Core.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/Profile.h"
#include "Classes/data/Quality.h"
#include "Classes/match/SkillMovies.h"
#include "Classes/match/Stunts.h"

using namespace engine;

namespace {

// The powers and the skill points share this size, so the numbers of a duel look alike.
constexpr float kNumberScale = 0.75f;

// showMovie and unloadMovies both pass this one table, so an entry added here is played and
// unloaded without another edit. An entry may list several sheets, as the nr one does.
const skillMovie::Casting kMovies[]{
    {40007, 40010, {"replay/skill/qf/qf.plist"}},
    {40101, 40104, {"replay/skill/nr/nr1.plist", "replay/skill/nr/nr2.plist"}},
    {40068, 40070, {"replay/skill/hv/hv.plist"}},
    {40138, 40141, {"replay/skill/kh/kh.plist"}},
    {40043, 40044, {"replay/skill/zbx/zbx.plist"}},
    {40045, 40046, {"replay/skill/cbx/cbx.plist"}},
};

// The level is that of the player's own profile, not of the card. All three conditions must hold,
// or showMovie goes straight to the points.
bool deservesMovie(const BaseIcon& icon)
{
    constexpr int kFirstLevelWithMovies = 25;
    return settings().getBool(setting::kShowSkillMovies, true) &&
           profileValue(&SelfInfo::role_level) >= kFirstLevelWithMovies && icon.getQuality() >= quality::kPurple;
}

void flipXImageView(ImageView& view)
{
    view.setFlippedX(true);
    for (Sprite* child : view.getChildrenOf<Sprite>())
        child->setFlippedX(true);
}

/// Plays the animation once on a sprite of its own.
void playOnce(Node& parent, const Placement& placement, const Action& animation, const Action& next = {})
{
    // The next step runs ahead of removeSelf, while the sprite that carries the sequence is still
    // in place.
    parent.place(Sprite::create(), placement)->run(sequence(animation, next, removeSelf()));
}

} // namespace

// At least one side needs an icon, because the powers, which carry the round on, hang on an icon's
// run. They must start exactly once: on the bottom player's run at the clash, or on the top
// player's after his recoil if he is alone.
void ReplayLayer5::iconAttack(Vec2 meeting)
{
    trace(__func__);
    showLight(meeting);

    const Action powers = call([=, this] { showNumber(meeting); });
    for (const Side* side : {&top, &down}) {
        if (!side->curIcon)
            continue;
        // Each stops 54 short of the meeting point on his own side, so with the meeting at y 500
        // the top icon halts at 554 and the bottom one at 446.
        const Vec2 clash = meeting + Vec2{0, 54 * side->outward};
        // The recoil takes back the whole way across but half the way up or down. A top icon from
        // (100, 800) that clashes at (320, 554) has a way back of (-220, 246) and ends at (100,
        // 677); a later step brings him home.
        const Vec2 back = side->curIcon->getPosition() - clash;
        const Action rush = paced(moveTo(0.2f, clash));
        const Action recoil = paced(moveBy(0.1f, {back.x, back.y / 2}));
        side->curIcon->run(side == &down ? sequence(rush, powers, recoil)
                                         : sequence(rush, recoil, down.curIcon ? Action() : powers));
    }
}

void ReplayLayer5::showLight(Vec2 at)
{
    trace(__func__);
    playOnce(*this, {.at = at, .order = kDuelOrder}, AnimateUtil::actionWith("replay/skill/lightning.plist", 0.05f));
}

void ReplayLayer5::showNumber(Vec2 meeting)
{
    constexpr float kRiseSeconds = 0.3f;
    constexpr float kPauseSeconds = 0.8f;
    const int lane = laneOf(*(down.curIcon ? down : top).curIcon);
    // A tenth of the distance between the two home slots of the lane, cut to a whole number: slots
    // at y 700 and 235 give 46. The top power rises by that much and the bottom one sinks.
    const int rise = truncateToInt((top.homeSlots[lane].y - down.homeSlots[lane].y) * 0.1);
    const auto powerOf = [](const Side& side) { return side.curIcon ? memberOf(*side.curIcon).power() : 0; };

    trace(__func__);
    for (Side* side : {&top, &down}) {
        const int power = powerOf(*side);
        // An empty side counts as power 0, and a power of 0 gets no label and starts no count.
        if (power == 0)
            continue;
        auto* label = place(BitmapLabel::create(kNumberFont, std::to_string(power)),
                            {.at = meeting, .order = kDuelOrder, .scale = kNumberScale, .opacity = 0});
        label->run(paced(
            sequence(parallel(moveTo(kRiseSeconds, meeting + Vec2{0, rise * side->outward}), fadeIn(kRiseSeconds)),
                     call([=, this] { showAdditionChange(power, *side); }), delay(kPauseSeconds), hide())));
    }

    // A top player without power loses his skill too.
    Side* first = powerOf(top) != 0 ? &top : &down;
    // The layer runs this wait, not a label, so the round goes on even when neither side has a
    // power to show. It lasts as long as a label's rise and pause together, 1.1 seconds before
    // pacing.
    run(sequence(delay(paced(kRiseSeconds + kPauseSeconds)), call([=, this] { showSkill(*first); })));
}

void ReplayLayer5::showSkill(Side& side)
{
    constexpr Vec2 kBurstOffset{20, 70};

    trace(&side == &top ? "showTopSkill" : "showDownSkill");
    // A side without an icon must come here with skill 0, since the icon is used unchecked right
    // below. Skipping still goes through finishSkill, which keeps the chain moving.
    if (side.skill == 0)
        return finishSkill(side);

    BaseIcon& icon = *side.curIcon;
    // The burst is a child of the icon and shrinks with it, so the offset is divided by the icon's
    // scale. At scale 0.5 it becomes (40, 140) inside the icon, which is (20, 70) again on the
    // layer.
    playOnce(icon, {.at = icon.getCentre() + kBurstOffset / icon.getScale()},
             AnimateUtil::actionWith("replay/skill/expo.plist", paced(1.0f / 24)),
             call([this, &side] { showMove(side); }));
}

void ReplayLayer5::showMove(Side& side)
{
    trace(__func__);
    const Member& member = memberOf(*side.curIcon);
    hiddenLineSprite(0.1f);
    showHLineSprite(member.card_quality);

    const int picture = wholeNumber(member.card_ico);
    showStyle(stunt::styleFor(picture), picture, member.card_quality, call([this, &side] { showMovie(side); }));
}

// Of a style's copies exactly one must be marked main. With none the round would stop here, and
// with two the rest of the duel would run twice.
void ReplayLayer5::showStyle(const stunt::Style& style, int picture, int quality, const Action& completion)
{
    trace(style.name);
    for (const stunt::Copy& copy : style.copies(windowSize())) {
        auto* image = place(CommonUtil::buildWholeImage(picture, quality), {.at = copy.start,
                                                                            .order = copy.order,
                                                                            .scale = copy.scale,
                                                                            .opacity = copy.opacity,
                                                                            .hidden = copy.hidden});
        image->setCascadeOpacity(true);
        if (copy.mirrored)
            flipXImageView(*image);
        // A copy placed hidden appears only after its wait. The completion comes before the
        // removal, so the next step starts while the main copy still exists.
        image->run(sequence(delay(paced(copy.wait)), show(), paced(copy.flight), copy.main ? completion : Action(),
                            removeSelf()));
    }
}

void ReplayLayer5::showMovie(Side& side)
{
    trace(__func__);
    if (!deservesMovie(*side.curIcon))
        return showSkillNumber(side);

    playOnce(*this, {.at = windowSize().centre(), .order = kSkillOrder, .scale = 2},
             skillMovie::play(kMovies, memberOf(*side.curIcon).card_id, paced(0.1f)),
             call([this, &side] { showSkillNumber(side); }));
}

void ReplayLayer5::unloadMovies()
{
    skillMovie::unload(kMovies);
}

void ReplayLayer5::showSkillNumber(Side& side)
{
    trace(__func__);
    hiddenHLineSprite();
    // Brings back the line that showMove had hidden, at full opacity. It is used unchecked, so a
    // line must have been shown earlier in the round.
    lineSprite->setOpacity(255);
    lineSprite->setVisible(true);

    auto* label = place(BitmapLabel::create(kNumberFont, std::to_string(side.skillValue)),
                        {.at = side.curIcon->getPosition(), .order = kSkillOrder, .scale = kNumberScale});
    // A new count drops the rest of a running one on the same side, so this one should end before
    // the next begins. It takes at most 19 ticks (19 points in steps of 1), and the hold and the
    // fade leave 0.8 seconds for it, unpaced.
    label->run(sequence(paced(scaleBy(0.2f, 1.2f)), call([this, &side] { showAdditionChange(side.skillValue, side); }),
                        delay(0.5f), fadeOut(0.3f), call([this, &side] { finishSkill(side); }), removeSelf()));
}

// Fixes the order: top skill, bottom skill, outcome. When showNumber starts with the bottom side,
// the top one is simply left out.
void ReplayLayer5::finishSkill(const Side& side)
{
    if (&side == &top)
        showSkill(down);
    else
        iconAttackResult();
}

void ReplayLayer5::iconAttackResult()
{
    trace(__func__);
    handleGray();
    if (!top.curIcon || !down.curIcon)
        return iconAttackPart2_4();

    // Only the gap between the scores picks the ending; who won comes from the record's win field.
    // A zero score counts as crushing and never reaches the division.
    const auto [small, big] = std::minmax(curRound->score1, curRound->score2);
    if (small == 0)
        return iconAttackPart2_3();

    // The ratio is a float and the limits are not, which puts exactly 8:5 and 6:5 above their limits.
    const double ratio = static_cast<float>(big) / static_cast<float>(small);
    // For example 17:10 shatters the loser, 13:10 spins him off and 11:10 lets both walk home.
    if (ratio > 1.6)
        iconAttackPart2_3();
    else if (ratio > 1.2)
        iconAttackPart2_2();
    else
        iconAttackPart2_1();
}

// A close duel: both walk home.
void ReplayLayer5::iconAttackPart2_1()
{
    // The top player's walk drives the round on here, whoever won; addWinBall still gives the ball
    // to the recorded winner.
    trace(__func__);
    finishDuel(top);
    down.curIcon->run(
        sequence(paced(moveTo(0.3f, getMemberOnTeamPos(down))), call([](Node* icon) { icon->setOrder(kIconOrder); })));
}

// A clear win: the loser spins off the court.
void ReplayLayer5::iconAttackPart2_2()
{
    constexpr float kSeconds = 0.6f;

    trace(__func__);
    const Side& loser = opponentOf(roundWinner());
    // One number serves as distance and angle: a bottom loser drops 360 units while turning -360
    // degrees, a top one does the reverse.
    const auto away = static_cast<float>(360 * loser.outward);
    loser.curIcon->run(paced(parallel(moveBy(kSeconds, {0, away}), rotateBy(kSeconds, away), fadeOut(kSeconds))));
    finishDuel(roundWinner());
}

// A crushing win: the loser shatters.
void ReplayLayer5::iconAttackPart2_3()
{
    trace(__func__);
    BaseIcon* loser = opponentOf(roundWinner()).curIcon;
    loser->setVisible(false);
    playOnce(*this, {.at = loser->getPosition(), .order = kVeilOrder},
             AnimateUtil::actionWith("replay/skill/frags.plist", 0.1f));
    finishDuel(roundWinner());
}

// A walkover: the one player there is goes home, even if the record gives the round to the other side.
void ReplayLayer5::iconAttackPart2_4()
{
    trace(__func__);
    finishDuel(top.curIcon ? top : down);
}

void ReplayLayer5::handleGray()
{
    trace(__func__);
    // roundWinner takes every value but 1 as a win for the top, so this check keeps a round with
    // no winner from graying the bottom player.
    if (curRound->win == 1 || curRound->win == 2)
        CommonUtil::grayIcon(opponentOf(roundWinner()).curIcon);
}

// The ball and the next round wait for the carrier's player to get home.
void ReplayLayer5::finishDuel(const Side& carrier)
{
    // By lane, shortest in the middle. Bench positions share the lanes: position 8 is lane (8 - 1)
    // % 5 = 2 and takes 0.2 seconds.
    constexpr float kHomeReturnTimes[kLanes]{0.4f, 0.3f, 0.2f, 0.3f, 0.4f};

    BaseIcon* icon = carrier.curIcon;
    // addWinBall reads the winner from curRound, so it must come before loadRound moves on to
    // another round.
    icon->run(sequence(paced(moveTo(kHomeReturnTimes[laneOf(*icon)], getMemberOnTeamPos(carrier))), call([=, this] {
                           addWinBall();
                           icon->setOrder(kIconOrder);
                           loadRound();
                       })));
    // Outside the sequence on purpose of timing: line and veil start to go while the carrier is
    // still walking.
    hiddenLineSprite(0.5f);
    hiddenDarkLayer();
}

void ReplayLayer5::addWinBall()
{
    trace(__func__);
    // The balls already held pick the slot: with three won, the next goes to ballSlots[3].
    Side& side = roundWinner();
    // Balls beyond the last slot pile up on it.
    const Vec2 slot = side.ballSlots[std::min(side.winBalls.size(), side.ballSlots.size() - 1)];
    auto* ball = place(spriteOrBlank("replay/skill/ball.png"), {.at = slot, .order = kStripOrder, .opacity = 0});
    side.winBalls.push_back(ball);
    ball->run(paced(fadeIn(0.1f)));
}
