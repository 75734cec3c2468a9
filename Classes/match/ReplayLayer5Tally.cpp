// The two running totals, and the end of the match: the balls cancel in pairs, and each that is left over adds a
// tenth to its side's total.
#include "Classes/match/ReplayLayer5.h"

#include "Classes/core/Core.h"
#include "Classes/data/Saturate.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 0.01f;
/// The beat of the tally: between two balls, and of each move.
constexpr float kBeat = 0.2f;

const char* counterName(bool left)
{
    return left ? "leftAddtionChange" : "rightAddtionChange";
}

} // namespace

// A count starts from what the label shows, so it drops the rest of one that is still running.
void ReplayLayer5::showAdditionChange(int value, Side& side)
{
    trace(__func__);
    side.totalTarget = saturatedSum(toInt(side.totalLabel->getText()), value);
    side.totalStep = value > 10 ? value / 10 : 1;
    schedule(counterName(&side == &down), kTickSeconds, [this, &side] { additionTick(side); });
}

void ReplayLayer5::additionTick(Side& side)
{
    trace(counterName(&side == &down));
    const int next = std::min(saturatedSum(toInt(side.totalLabel->getText()), side.totalStep), side.totalTarget);
    side.totalLabel->setText(std::to_string(next));
    if (next == side.totalTarget) {
        unschedule(counterName(&side == &down));
        additionChangeDone();
    }
}

void ReplayLayer5::additionChangeDone()
{
    trace(__func__);
    moveSlider(down.totalTarget, top.totalTarget, kTickSeconds);
    if (std::exchange(roundsFinished, false))
        allFightDidFinish();
}

int ReplayLayer5::countPairs() const
{
    return static_cast<int>(std::min(down.winBalls.size(), top.winBalls.size()));
}

int ReplayLayer5::countSurplus() const
{
    return static_cast<int>(std::abs(std::ssize(down.winBalls) - std::ssize(top.winBalls)));
}

void ReplayLayer5::tally()
{
    for (const Side* side : {&down, &top})
        showTallyLabel(format("胜%zu场", side->winBalls.size()), side->ballSlots[4], 0.5f);

    const float pairsSeconds = cancelPairs();
    // Only a clean sweep goes without the rate.
    if (countPairs() > 0 || countSurplus() == 0)
        run(sequence(delay(pairsSeconds), call({this, &ReplayLayer5::showAddRateLabel})));

    if (countSurplus() > 0)
        closeUpSurplus(pairsSeconds);
    else
        run(sequence(delay(pairsSeconds + 1), call({this, &ReplayLayer5::additionChangeDone})));
}

void ReplayLayer5::showTallyLabel(std::string text, Vec2 ballSlot, float fadeSeconds)
{
    auto* label = place(BitmapLabel::create(kNumberFont, std::move(text)),
                        {.at = ballSlot - Vec2{0, 50}, .order = kStripOrder, .scale = 0.6f, .opacity = 0});
    label->run(fadeIn(fadeSeconds));
}

// Returns the seconds until the last pair is gone.
float ReplayLayer5::cancelPairs()
{
    const Vec2 middle{windowSize().width / 2, down.ballSlots[0].y};
    Action cancel;
    for (int pair = 0; pair < countPairs(); ++pair) {
        cancel = paced(sequence(delay(static_cast<float>(pair + 1) * kBeat), moveTo(kBeat, middle), fadeOut(kBeat)));
        down.winBalls[pair]->run(cancel);
        top.winBalls[pair]->run(cancel);
    }
    return cancel.duration();
}

void ReplayLayer5::showAddRateLabel()
{
    trace(__func__);
    showTallyLabel(countSurplus() == 0 ? "无加成" : format("加成%d%%", 10 * countSurplus()),
                   {windowSize().width / 2, down.ballSlots[0].y}, 0.3f);
}

// The wait for the pairs is paced a second time, so at double speed the surplus sets off a little early.
void ReplayLayer5::closeUpSurplus(float pairsSeconds)
{
    const Side& winner = matchWinner();
    const Vec2 inward{-winner.outward * (countPairs() * 30 + 15), 0};

    for (int index = 0; index < countSurplus(); ++index) {
        const Action move =
            sequence(delay(pairsSeconds + 1 + static_cast<float>(index) * kBeat), moveBy(kBeat, inward));
        const Action next = index + 1 == countSurplus() ? call({this, &ReplayLayer5::additionChange}) : Action();
        winner.winBalls[countPairs() + index]->run(sequence(paced(move), next));
    }
}

void ReplayLayer5::additionChange()
{
    trace(__func__);
    Side& winner = matchWinner();
    const int bonus = saturate(std::int64_t{countSurplus()} * winner.totalTarget / 10);
    const Action flight = paced(sequence(moveTo(0.3f, winner.totalLabel->getPosition()), fadeOut(kBeat)));

    for (int index = 0; index < countSurplus(); ++index)
        winner.winBalls[countPairs() + index]->run(flight);
    run(sequence(delay(flight.duration()), call([this, bonus, &winner] { showAdditionChange(bonus, winner); })));
}
