/*
 * Plays a round as a contest of values, shown by two bars. showInfo sets up panels and bars,
 * showRush clashes the cards, and rushDone reveals the opponent's values and has the bars weigh
 * them. If the turn holds a skill, the skills follow, and the bars weigh again after a side's
 * raises. Then the points of btm and of up fly to their scores in turn. The steps are linked by
 * callbacks, and the two bars share one target and one callback, so they have to move one after
 * the other.
 */
#include "Classes/legacy/ReplayLayer2.h"

#include "Classes/core/Core.h"
#include "Classes/data/Saturate.h"

using namespace engine;

namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr int kFaint = 150;
constexpr int kOpaque = 255;

/// Negative values would give a percentage that no bar can reach.
int sharePercent(int own, int other)
{
    const int sum = saturatedSum(own, other);
    // The share is cut down to a whole number: 1 against 2 gives 33. A sum of 0 gives 0 without a
    // division.
    return sum == 0 ? 0 : std::clamp(truncateToInt(static_cast<float>(own) * 100 / static_cast<float>(sum)), 0, 100);
}

} // namespace

void ReplayLayer2::showInfo()
{
    openInfoLayer();
    for (Side* side : {&btm, &up})
        if (side->player())
            showPanel(*side);
    resetSliders();
    scheduleOnce(&ReplayLayer2::showRush, kPauseSeconds);
}

void ReplayLayer2::showPanel(Side& side)
{
    // The panel is made in the side's first round with a player and used again in later ones.
    if (!side.panel)
        side.panel = place(CourtPanel::create(side.isBtm, side.player()->card_quality, 112),
                           {.at = {side.isBtm ? 0 : windowSize().width, CourtPanel::kY}});
    introduce(side);
    side.panel->showValues(side.values);
    for (const Stat stat : {kAttack, kDefence}) {
        const auto [title, value] = side.panel->getRow(stat);
        // flyInPoints faded these out in the round before.
        title->setOpacity(kOpaque);
        value->setOpacity(kOpaque);
        // The opponent's values are a secret until the rush is over.
        if (!side.isBtm)
            value->setText("");
    }
}

void ReplayLayer2::resetSliders()
{
    constexpr char kBack[] = "replay/bar_bg.png";
    constexpr char kFront[] = "replay/bar_front.png";
    constexpr char kKnob[] = "replay/bar_center.png";

    // Both bars are made once. The second has front and back swapped, so its two colours lie the
    // other way round.
    if (!attackSlider) {
        const float x = windowSize().width / 2;
        attackSlider = place(Slider::create(kBack, kFront, kKnob), {.at = {x, 896}});
        defenceSlider = place(Slider::create(kFront, kBack, kKnob), {.at = {x, 840}});
    }
    for (Slider* slider : {attackSlider, defenceSlider}) {
        slider->setScaleX(0.6f);
        // Undoes the fade of flyInPoints, and the bar starts from the middle again.
        slider->setOpacity(kOpaque);
        slider->setPercent(50);
    }
}

void ReplayLayer2::showRush()
{
    constexpr float kSeconds = 0.2f;

    const float width = windowSize().width;
    const Vec2 centre{width / 2, 495};
    infoLayer->place(Sprite::create(), {.at = centre})->run(sequence(delay(0.15f), lightAnimation()));

    // The first card reports for both.
    Action report = call({this, &ReplayLayer2::rushDone});
    for (const Side* side : {&btm, &up}) {
        const Vec2 corner = side->isBtm ? Vec2{0, 260} : Vec2{width, 730};
        const float outwards = side->isBtm ? -1 : 1;
        // Both cards rush to 80 beside the centre, then bounce off to 200 beside it, the lower one
        // 120 down and the upper one 120 up. The exchange hands the report to the first card and
        // leaves an empty action for the other.
        if (Sprite* card = infoLayer->place(buildSpriteByBaseIcon(*side), {.at = corner}))
            card->run(sequence(ease(Ease::ExponentialIn, moveTo(kSeconds, centre + Vec2{80, 0} * outwards)),
                               moveTo(kSeconds, centre + Vec2{200, 120} * outwards), std::exchange(report, {})));
    }
    // Still set when neither side had a card to carry it, so the round goes on from here.
    if (report)
        rushDone();
}

void ReplayLayer2::rushDone()
{
    trace("rushDone");
    discard(infoLayer);
    // Fills in the values that showPanel left blank.
    if (up.player())
        up.panel->showValues(up.values);
    compareValues({this, &ReplayLayer2::showStage1Score});
}

void ReplayLayer2::showStage1Score()
{
    // References into the turn, so the numbers set below stay there for later steps that read its
    // skills.
    int& skill1 = turnOf(true).skill;
    int& skill2 = turnOf(false).skill;
    if (skill1 == 0 && skill2 == 0)
        return flyInPoints(btm, kFaint);

    // One skill in the record has both sides show one.
    skill1 = 1;
    skill2 = 2;
    showStage1ScoreDone();
}

void ReplayLayer2::showStage1ScoreDone()
{
    scheduleOnce(&ReplayLayer2::showStage2, kPauseSeconds);
}

void ReplayLayer2::showStage2()
{
    trace("showStage2");
    showSkill1();
}

void ReplayLayer2::skillDone(Side& side, bool shown)
{
    // Without a skill shown there are no raises, so the bars need not move again.
    if (!shown)
        return skillScoreDone(side);
    showRaises(side);
    compareValues([this, &side] { skillScoreDone(side); });
}

void ReplayLayer2::showRaises(Side& side)
{
    constexpr std::array<Vec2, 2> kTextsAt{{{150, 840}, {490, 840}}};

    for (const Stat stat : {kAttack, kDefence}) {
        const int raise = drawRaise(side, stat);
        // The raise goes into the side's values first, as the panel below and the bars after it
        // read them from there.
        side.values[stat] = saturatedSum(side.values[stat], raise);
        auto* text = place(Label::create(raiseText(stat, raise), font::trebuchet(30)), {.at = kTextsAt[stat]});
        text->run(sequence(ease(Ease::BounceIn, scaleBy(0.2f, 2)), delay(0.2f), fadeOut(1), removeSelf()));
    }
    side.panel->showValues(side.values);
}

void ReplayLayer2::skillScoreDone(const Side& side)
{
    // The lower side goes first; after the upper side's turn the points follow.
    if (side.isBtm)
        showSkill2();
    else
        skillsDone();
}

void ReplayLayer2::skillsDone()
{
    flyInPoints(btm, kOpaque);
}

void ReplayLayer2::compareValues(Callback<> then)
{
    // Both bars show the lower side's share: its attack of 60 against a defence of 40 gives 60,
    // and its defence is weighed against the other's attack.
    const int defenceShare = sharePercent(btm.values[kDefence], up.values[kAttack]);
    const int attackShare = sharePercent(btm.values[kAttack], up.values[kDefence]);
    log("value2=%d", defenceShare);
    log("value1=%d", attackShare);
    // The second bar starts from the first one's callback, since moveSliderToValue holds the state
    // of a single move.
    moveSliderToValue(attackSlider, attackShare, [=, this] { moveSliderToValue(defenceSlider, defenceShare, then); });
}

void ReplayLayer2::moveSliderToValue(Slider* slider, int value, Callback<> then)
{
    movingSlider = slider;
    // A bar that is already there needs no schedule, but still reports through an action.
    if (slider->getPercent() == value)
        return slider->run(call(then));
    sliderTarget = value;
    sliderCallback = std::move(then);
    schedule(&ReplayLayer2::moveSlide, 0.01f);
}

void ReplayLayer2::moveSlide()
{
    const int percent = movingSlider->getPercent();
    // One percent per tick: from 50 to 53 takes three ticks, and the fourth finds the target and
    // reports.
    if (percent != sliderTarget)
        return movingSlider->setPercent(percent < sliderTarget ? percent + 1 : percent - 1);
    // Comes before the callback, which may schedule this method again for the other bar.
    unschedule(&ReplayLayer2::moveSlide);
    movingSlider->run(call(sliderCallback));
}

void ReplayLayer2::flyInPoints(Side& scorer, int opacity)
{
    constexpr float kFlightSeconds = 0.7f;

    // The bar goes, and with it the two values that it weighed.
    Slider* slider = scorer.isBtm ? attackSlider : defenceSlider;
    const Action fadeAway = sequence(delay(0.1f), fadeOut(1.2f));
    slider->run(fadeAway);
    for (const auto& [panel, stat] : {std::pair{scorer.panel, kAttack}, {opponentOf(scorer).panel, kDefence}}) {
        if (panel) {
            panel->getRow(stat).title->run(fadeAway);
            panel->getRow(stat).value->run(fadeAway);
        }
    }

    const int points = turnOf(scorer.isBtm).points;
    auto* text = place(Label::create(format("得分+%d", points), font::trebuchet(30)),
                       {.at = slider->getPosition(), .opacity = 0});
    // The text fades in to the given opacity, waits, and flies to the tiles. The points are added
    // on arrival, after 0.25 + 0.5 + 0.7 = 1.45 seconds.
    text->run(sequence(fadeTo(0.25f, opacity), delay(0.5f),
                       parallel(moveTo(kFlightSeconds, scorer.tiles.getTensPosition()), fadeOut(kFlightSeconds)),
                       call([this, &scorer, points] { changeScore(scorer, saturatedSum(scorer.score, points)); }),
                       removeSelf()));
}

void ReplayLayer2::changeScoreDone(Side& side)
{
    // The upper side's points start once the lower side's score is done; after both, the heads are
    // reset.
    if (side.isBtm)
        flyInPoints(up, kFaint);
    else
        resetHeadsAction();
}
