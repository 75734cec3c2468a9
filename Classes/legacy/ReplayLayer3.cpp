/*
 * Runs a round as a chain of animations whose closing callbacks start the next step. showInfo
 * fills the panels, rolls both skills and hands over to showSkill1. When a side's skill ends,
 * skillDone raises its attack and then its defence, and the top side's last raise leads through
 * skillsDone to the duels. The bottom side attacks first, then the top, and attackDone clears the
 * round's nodes. A side without a player passes straight through its steps, so the chain does not
 * stall. The label counter has one set of fields, so two labels cannot count at once.
 */
#include "Classes/legacy/ReplayLayer3.h"

#include "Classes/core/Core.h"
#include "Classes/data/Quality.h"
#include "Classes/data/Saturate.h"

using namespace engine;

namespace {

/// Where a side's part of the duels happens.
struct Corner {
    Vec2 raiseAt;
    Vec2 home;
    /// A step from home towards the opponent.
    Vec2 lunge;
};

Corner cornerOf(bool isBtm)
{
    if (isBtm)
        return {.raiseAt = {150, 840}, .home = {108, 388}, .lunge = {120, 120}};
    return {.raiseAt = {490, 840}, .home = {windowSize().width - 108, 800}, .lunge = {-120, -120}};
}

Action sheet(const char* name, float secondsPerFrame = 0.1f)
{
    return AnimateUtil::actionWith(format("replay/%s.plist", name), secondsPerFrame);
}

} // namespace

void ReplayLayer3::showInfo()
{
    constexpr int kSkillNumbers = 5;

    openInfoLayer();
    // Both panels are made while btm.panel is still null, so later rounds reuse them.
    if (!btm.panel)
        slidePanelsIn();
    if (btm.player())
        btm.panel->setQuality(btm.player()->card_quality);

    for (Side* side : {&btm, &up}) {
        if (side->player()) {
            introduce(*side);
            side->panel->showValues(side->values);
        }
        turnOf(side->isBtm).skill = random::below(kSkillNumbers);
    }
    run(sequence(delay(1.5f), call([this] { showSkill1(); })));
}

// With panels 300 wide, the bottom one goes from -300 to 0, and the other from 300 beyond the
// right edge to the edge itself. The second start uses the bottom panel's width, so the widths
// must be equal for it to end there.
void ReplayLayer3::slidePanelsIn()
{
    constexpr float kLevelY = 108;
    constexpr float kSeconds = 0.35f;

    btm.panel = CourtPanel::create(true, quality::kBlue, kLevelY);
    up.panel = CourtPanel::create(false, quality::kBlue, kLevelY);
    const float width = btm.panel->getWidth();
    place(btm.panel, {.at = {-width, CourtPanel::kY}})->run(moveBy(kSeconds, {width, 0}));
    place(up.panel, {.at = {windowSize().width + width, CourtPanel::kY}})
        ->run(moveBy(kSeconds, {-up.panel->getWidth(), 0}));
}

Action ReplayLayer3::addEffects(Skill skill, Sprite& picture, Action moves)
{
    const Vec2 middle = windowSize().centre();
    const Vec2 floor{middle.x, 250};
    const Vec2 hoop{middle.x, 800};
    const auto effectAt = [this](Vec2 at) { return skillLayer->place(Sprite::create(), {.at = at}); };
    const auto play = [](Sprite* effect, std::vector<Action> steps) {
        return targeted(effect, sequence(std::move(steps)));
    };

    switch (skill) {
    case Skill::Shanglan:
        return sequence(
            moves, hide(),
            play(effectAt(middle), {sheet("shanglan1"), placeAt(hoop), sheet("shanglan2", 0.15f), removeSelf()}));
    case Skill::Guanlan: {
        // Hidden at once, before the returned action runs, because the "tiao" sheet comes first;
        // show() brings the picture back for its moves.
        picture.setVisible(false);
        Sprite* effect = effectAt(floor);
        // One sprite plays both parts, so the first ends in hide(); removeSelf() there would leave
        // the second nothing to play on.
        return sequence(
            play(effect, {sheet("tiao"), hide()}), show(), moves, hide(),
            play(effect, {placeAt(hoop), show(), sheet("guanlan1", 0.05f), sheet("guanlan2", 0.05f), hide()}));
    }
    case Skill::Gaimao:
        return sequence(moves, hide(), play(effectAt(middle), {sheet("gaimao1"), sheet("gaimao2"), hide()}));
    case Skill::Shelan:
        return sequence(moves, hide(),
                        play(effectAt(floor), {sheet("sheqiu2"), sheet("sheqiu1"), sheet("sheqiu3"), placeAt(hoop),
                                               sheet("sheqiu4"), hide()}));
    case Skill::Lanban:
        picture.setVisible(false);
        return sequence(play(effectAt(hoop), {sheet("lanban3"), placeAt(floor), sheet("tiao"), placeAt(middle),
                                              sheet("lanban1"), hide()}),
                        show(), moves);
    case Skill::Fangshou:
    case Skill::Guoren: break;
    }
    return moves;
}

void ReplayLayer3::skillDone(Side& side, bool)
{
    updateValue(side, kAttack);
}

// The raise is drawn before the check, so a side without a player draws one too. Such a side then
// runs through both stats without a pause.
void ReplayLayer3::updateValue(Side& side, Stat stat)
{
    const int raise = drawRaise(side, stat);
    if (!side.player())
        return updateValueDone(side, stat);

    const auto countUp = [this, &side, stat, raise] {
        side.values[stat] = saturatedSum(side.values[stat], raise);
        const Action pause = stat == kDefence ? delay(0.2f) : Action();
        changeLabelToValue(side.panel->getRow(stat).value, side.values[stat],
                           sequence(pause, call([this, &side, stat] { updateValueDone(side, stat); })));
    };
    auto* text = infoLayer->place(Label::create(raiseText(stat, raise), font::trebuchet(26)),
                                  {.at = cornerOf(side.isBtm).raiseAt});
    text->run(sequence(ease(Ease::SineIn, scaleBy(0.2f, 2)), delay(0.2f), fadeOut(1), call(countUp), removeSelf()));
}

void ReplayLayer3::updateValueDone(Side& side, Stat stat)
{
    if (stat == kAttack)
        updateValue(side, kDefence);
    else if (side.isBtm)
        showSkill2();
    else
        skillsDone();
}

// The step is a tenth of the difference, and at least 1. From 50 to 85 it is 3, so the label shows
// 83 after 11 ticks and stops at 85 on the twelfth. A lower target gives 1, and the first tick
// drops straight to it. A call made during a count would replace its label, target and callback,
// so start one only after the last has ended.
void ReplayLayer3::changeLabelToValue(TextNode* label, int value, Action then)
{
    constexpr int kTicks = 10;

    updateLabelCallback = std::move(then);
    changingLabel = label;
    labelTarget = value;
    labelStep = std::max(1, saturatedDifference(value, toInt(label->getText())) / kTicks);
    schedule(&ReplayLayer3::updateLabel, 1 / 60.f);
}

void ReplayLayer3::updateLabel()
{
    const int shown = std::min(saturatedSum(toInt(changingLabel->getText()), labelStep), labelTarget);
    changingLabel->setText(std::to_string(shown));
    if (shown == labelTarget) {
        unschedule(&ReplayLayer3::updateLabel);
        run(updateLabelCallback);
    }
}

void ReplayLayer3::showAttack(Side& attacker)
{
    constexpr float kRushSeconds = 0.2f;

    trace(attacker.isBtm ? "showAttack1" : "showAttack2");
    if (!attacker.player())
        return attackDone(attacker);

    const Side& defender = opponentOf(attacker);
    const Corner theirs = cornerOf(defender.isBtm);
    Sprite* card = duelCardOf(attacker);
    if (defender.player()) {
        const Action stepUp = ease(Ease::SineIn, moveBy(kRushSeconds, theirs.lunge));
        duelCardOf(defender)->run(sequence(stepUp, stepUp.reversed()));
    }

    // The bottom side's value always stands on the left, as its panel does.
    const std::string caption = attacker.isBtm ? format("攻%d vs 防%d", btm.values[kAttack], up.values[kDefence])
                                               : format("防%d vs 攻%d", btm.values[kDefence], up.values[kAttack]);
    auto* duelLabel =
        infoLayer->place(Label::create(caption, font::trebuchet(50)), {.at = {windowSize().width / 2, 800}});
    // The target is the spot the defender steps to in the same 0.2 seconds, so the cards meet: for
    // a bottom attacker, 228 from the right edge at height 680. Scoring then goes on from the
    // label, whose 1.5 seconds of reading time outlast the card's way home.
    card->run(sequence(ease(Ease::ExponentialIn, moveTo(kRushSeconds, theirs.home + theirs.lunge)),
                       call([this, &attacker, duelLabel] { addScore(attacker, *duelLabel); }),
                       ease(Ease::BackOut, moveTo(0.3f, cornerOf(attacker.isBtm).home))));
}

Sprite* ReplayLayer3::duelCardOf(const Side& side)
{
    Sprite*& card = side.isBtm ? btmDuelCard : upDuelCard;
    if (!card) {
        // A player without a picture fights unseen.
        Sprite* picture = buildCard(side);
        card = infoLayer->place(picture ? picture : Sprite::create(), {.at = cornerOf(side.isBtm).home});
    }
    return card;
}

// Without points the label leads straight to attackDone. Otherwise it flies to the tiles, and
// attackDone follows through changeScoreDone. The text is swapped while the label is at a fifth of
// its size.
void ReplayLayer3::addScore(Side& attacker, Label& duelLabel)
{
    const int points = turnOf(attacker.isBtm).points;
    const Action timeToRead = delay(1.5f);
    if (points < 1)
        return duelLabel.run(sequence(timeToRead, call([this, &attacker] { attackDone(attacker); }), removeSelf()));

    const Action shrink = scaleBy(0.1f, 0.2f);
    const Action turnIntoPoints = call([&duelLabel, points] { duelLabel.setText(format("得分+%d", points)); });
    const Action count =
        call([this, &attacker, points] { changeScore(attacker, saturatedSum(attacker.score, points)); });
    duelLabel.run(sequence(timeToRead, shrink, turnIntoPoints, shrink.reversed(), delay(0.5f),
                           moveTo(0.8f, attacker.tiles.getTensPosition()), count, removeSelf()));
}

void ReplayLayer3::attackDone(const Side& attacker)
{
    if (attacker.isBtm)
        return showAttack(up);
    discard(infoLayer);
    // The cards were children of infoLayer, so the pointers must go with it; otherwise duelCardOf
    // would return the old cards in the next round.
    btmDuelCard = upDuelCard = nullptr;
    resetHeadsAction();
}
