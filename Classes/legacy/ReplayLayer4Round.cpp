// One round: the cards and their values, the skill bursts, the defeat and the winner's fire.
#include "Classes/legacy/ReplayLayer4.h"

#include "Classes/core/Core.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/data/Quality.h"
#include "Classes/data/Saturate.h"
#include "Classes/match/SkillMovies.h"
#include "Classes/widgets/BaseIcon.h"

using namespace engine;

namespace {

// addCard's slide and loadRound's wait share this, because addCardAnimationFinish places the name
// by where the card has come to rest.
constexpr float kSlideSeconds = 0.2f;
/// The words and the value are stamped on from this scale.
constexpr float kStampScale = 5;
constexpr float kStampSeconds = 0.3f;
constexpr float kPause = 0.5f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kMovieVeilTag = 203;

const skillMovie::Casting kMovies[]{
    {40007, 40010, {"replay/skill/qf/qf.plist"}},
    {40101, 40104, {"replay/skill/nr/nr1.plist", "replay/skill/nr/nr2.plist"}},
    {40068, 40070, {"replay/skill/hv/hv.plist"}},
    {40138, 40141, {"replay/skill/kh/kh.plist"}},
    {40043, 40045, {"replay/skill/zbx/zbx.plist"}},
    {40046, 40046, {"replay/skill/cbx/cbx.plist"}},
};

// A tenth of what is missing, and at least 1: 250 missing gives 25 and ten ticks, while 19 gives 1
// and nineteen ticks, the longest a count can take.
int getNeedAddNumber(int target, int current)
{
    const int missing = saturatedDifference(target, current);
    return missing > 10 ? missing / 10 : 1;
}

Action defeatAnimation()
{
    Vector<SpriteFrame> pictures;
    for (int number = 1; number <= 6; ++number)
        if (SpriteFrame* picture = textures::load(format("replay/qtvres/fail_na_%d.png", number)))
            pictures.emplace_back(picture);
    return animate(std::move(pictures), 0.05f);
}

} // namespace

// The key for schedule and unschedule. Each side has its own, so both totals can count at once,
// and stopping one leaves the other running.
const char* ReplayLayer4::Side::counterName() const
{
    return team1 ? "updateLeftTotalFightValueAnimation" : "updateRightTotalFightValueAnimation";
}

// Read afresh from the fighters, so the answer holds from one takeUpRound to the next. The order
// matters: fightTextAnimation2 lets the front side carry the round on, which is the right one when
// it fights alone.
std::vector<ReplayLayer4::Side*> ReplayLayer4::fightingSides()
{
    std::vector<Side*> sides{&left, &right};
    std::erase_if(sides, [](const Side* side) { return !side->fighter.member; });
    return sides;
}

void ReplayLayer4::loadRound()
{
    trace(__func__);
    for (Node* child : fightLayer->getChildrenOf<Node>())
        if (!as<Layout>(child))
            child->removeFromParent();

    // A round in which neither position has a player is passed over.
    do {
        // The index starts at -1, so it is raised before use. A round passed over still raises it,
        // and so leaves its row in the history empty.
        if (++roundIndex >= std::ssize(repInfo->rounds))
            return calculateResult();
        currentRound = repInfo->rounds[roundIndex];
        takeUpRound(left, currentRound->member1Pos, currentRound->skill1, currentRound->s_e1Values);
        takeUpRound(right, currentRound->member2Pos, currentRound->skill2, currentRound->s_e2Values);
    } while (fightingSides().empty());

    for (Side* side : fightingSides())
        addCard(*side);
    run(sequence(delay(paced(kSlideSeconds)), call({this, &ReplayLayer4::addCardAnimationFinish})));
}

// The fighter is emptied first, which drops the pointers to the nodes just removed and leaves a
// side without a member empty. Position 0 means no member and is not looked up. With a skill,
// values of 30 and 20 give a skillValue of 50; without one they are ignored and it is 0.
void ReplayLayer4::takeUpRound(Side& side, int position, int skill, const std::array<int, 2>& skillValues)
{
    side.fighter = {};
    if (const Member* member = position == 0 ? nullptr : repInfo->getMemberByPos(position, side.team1))
        side.fighter = {.member = member,
                        .power = member->power(),
                        .hasSkill = skill != 0,
                        .skillValue = skill == 0 ? 0 : saturatedSum(skillValues[0], skillValues[1])};
}

// The face lies in a grid of its own, which a burst shakes.
void ReplayLayer4::addCard(Side& side)
{
    const float y = windowSize().height / 2 + 110;
    // smallCosmasleBreakWithIndex shakes the card's parent, so the card has to stay directly in
    // this grid.
    auto* grid = fightLayer->place(GridNode::create());
    side.fighter.card =
        grid->place(RoleWidget::create(side.fighter.member), {.at = {side.fromEdge(-240), y}, .scale = 0.8f});
    side.fighter.card->run(paced(moveTo(kSlideSeconds, {side.fromEdge(170), y})));
}

void ReplayLayer4::addCardAnimationFinish()
{
    trace(__func__);
    for (Side* side : fightingSides()) {
        Fighter& fighter = side->fighter;
        const Rect face = fighter.card->getBoundingBox();
        log("name%d=%s", side->team1 ? 1 : 2, fighter.member->card_name.c_str());
        fighter.nameLabel = fightLayer->place(Label::create(fighter.member->card_name, font::trebuchet(36)),
                                              {.at = {face.centre().x, face.bottom()}, .anchor = Anchor::Top});
    }
    textAniamtionStart();
}

void ReplayLayer4::textAniamtionStart()
{
    constexpr int kWordOrder = 5;

    trace(__func__);
    for (Side* side : fightingSides()) {
        Fighter& fighter = side->fighter;
        fighter.valueLabel = fightLayer->place(
            CharMapLabel::create(std::to_string(fighter.power), "replay/qtvres/numeric_5.png", {48, 66}),
            {.at = fighter.nameLabel->getPosition() - Vec2{0, 70}, .scale = kStampScale, .hidden = true});
        fighter.word1 =
            fighter.card->place(spriteOrBlank("replay/qtvres/fight_do_1.png"),
                                {.at = {side->team1 ? 40 : 270, 110}, .order = kWordOrder, .scale = kStampScale});
        fighter.word2 = fighter.card->place(
            spriteOrBlank("replay/qtvres/fight_do_2.png"),
            {.at = {side->team1 ? 70 : 240, 40}, .order = kWordOrder, .scale = kStampScale, .opacity = 0});
        fightTextAnimationStart(*side);
    }
}

void ReplayLayer4::fightTextAnimationStart(Side& side)
{
    trace(__func__);
    side.fighter.word1->run(
        sequence(paced(scaleTo(kStampSeconds, 1)), call([this, &side] { fightTextAnimation1(side); })));
}

void ReplayLayer4::fightTextAnimation1(Side& side)
{
    trace(__func__);
    side.fighter.word2->run(
        paced(sequence(fadeIn(0.1f), scaleTo(kStampSeconds, 1), call([this, &side] { fightTextAnimation2(side); }))));
}

void ReplayLayer4::fightTextAnimation2(Side& side)
{
    trace(__func__);
    // Both sides' words run side by side, and only the first goes on with the round.
    const Action next = &side == fightingSides().front()
                            ? sequence(delay(kPause), call({this, &ReplayLayer4::showFightValueAnimationFinish}))
                            : Action();
    side.fighter.valueLabel->setVisible(true);
    side.fighter.valueLabel->run(paced(sequence(ease(Ease::SineIn, scaleTo(kStampSeconds, 1)), next)));
}

// The bursts do not wait for the totals to finish counting.
void ReplayLayer4::showFightValueAnimationFinish()
{
    trace(__func__);
    for (Side* side : fightingSides())
        updateBottomFightValueAnimation(*side, side->fighter.power);
    startSmallCosmosAnimation();
}

// The total jumps at once and the label follows in ticks. The step comes from the label's text and
// not from value, so whatever an earlier count still lacked is included: with 1000 shown and a new
// total of 1250 it is 25.
void ReplayLayer4::updateBottomFightValueAnimation(Side& side, int value)
{
    const float tickSeconds = paced(0.01f);

    trace(__func__);
    side.total = saturatedSum(side.total, value);
    side.step = getNeedAddNumber(side.total, toInt(side.totalLabel->getText()));
    schedule(side.counterName(), tickSeconds, [this, &side] { updateTotalFightValueAnimation(side); });
    moveSlider(left.total, right.total, tickSeconds);
}

// It never counts down.
void ReplayLayer4::updateTotalFightValueAnimation(Side& side)
{
    trace(side.counterName());
    const int shown = toInt(side.totalLabel->getText());
    // The cap keeps the last step from overshooting: with a total of 1250, 1240 plus 25 becomes
    // 1250.
    if (shown < side.total)
        side.totalLabel->setText(std::to_string(std::min(saturatedSum(shown, side.step), side.total)));
    else
        unschedule(side.counterName());
}

// Queues the bursts. If just team 2 has a skill, the swap moves it to the front; with two skills,
// chance decides. secondBurst is therefore never set while firstBurst is null, and
// smallCosmosBreakOutAnimation need only look at firstBurst.
void ReplayLayer4::startSmallCosmosAnimation()
{
    trace(__func__);
    firstBurst = left.fighter.hasSkill ? &left : nullptr;
    secondBurst = right.fighter.hasSkill ? &right : nullptr;
    if (!firstBurst || (secondBurst && random::below(2) == 1))
        std::swap(firstBurst, secondBurst);

    if (firstBurst)
        run(sequence(delay(paced(kPause)), call({this, &ReplayLayer4::smallCosmosBreakOutAnimation})));
    else
        cardDeadAnimation();
}

// Entered again after each burst, and goes on to the defeat once the queue is empty.
void ReplayLayer4::smallCosmosBreakOutAnimation()
{
    trace(__func__);
    if (firstBurst)
        smallCosmasleBreakWithIndex(*firstBurst);
    else
        cardDeadAnimation();
}

void ReplayLayer4::smallCosmasleBreakWithIndex(Side& side)
{
    constexpr float kBuildUpSeconds = 0.9f;
    const int grade = side.fighter.member->card_quality;
    RoleWidget* card = side.fighter.card;

    trace(__func__);
    // The file name takes both the letter and the grade, so a grade needs its file under the
    // letter of its own group.
    fightLayer->place(
        Particles::create(format("replay/qtvres/unv/particle_%c%d.plist", grade < quality::kPurple ? 'm' : 'b', grade)),
        {.at = card->getPosition() - Vec2{0, 60}, .order = 11, .tag = side.team1 ? 20 : 21});
    // The movie opens 0.9 seconds into a shake of 2, so the grid is still shaking under the veil.
    card->run(sequence(delay(paced(kBuildUpSeconds)), call([=, this] { showSkillLayer(*card); })));
    card->getParent()->run(shakeTiles(paced(2), 10));
}

void ReplayLayer4::showSkillLayer(const RoleWidget& card)
{
    constexpr Color kVeil{0, 0, 0, 180};
    constexpr int kMovieOrder = 3;
    const int cardId = card.getCard()->card_id;

    trace(__func__);
    log("card_id:%d", cardId);
    // The order is above kScoreOrder, so the veil covers the totals too. Its tag is how
    // skillLayerFadeout finds it.
    addChild(ColorLayer::create(kVeil), kMovieOrder, kMovieVeilTag);
    auto* screen = place(Sprite::create(), {.at = windowSize().centre(), .order = kMovieOrder, .scale = 2});
    screen->run(sequence(skillMovie::play(kMovies, cardId, 0.1f), delay(kPause),
                         call({this, &ReplayLayer4::skillLayerFadeout}), removeSelf()));
}

void ReplayLayer4::skillLayerFadeout()
{
    trace(__func__);
    removeChildByTag(kMovieVeilTag);
    // firstBurst is still the side whose movie has just run, as updateFightValueFinish moves the
    // queue on later.
    updateFightValueAnimation(*firstBurst);
}

// The number changes while the label is at a fifth of its size: 300 with a skill of 50 comes back
// as 350. fighter.power stays 300, so cardDeadAnimation adds the skill itself.
void ReplayLayer4::updateFightValueAnimation(Side& side)
{
    trace(__func__);
    const Fighter& fighter = side.fighter;
    const Action shrink = scaleBy(0.1f, 0.2f);
    const Action raise = call(
        [&fighter] { fighter.valueLabel->setText(std::to_string(saturatedSum(fighter.power, fighter.skillValue))); });
    fighter.valueLabel->run(paced(sequence(ease(Ease::BounceIn, shrink), raise, shrink.reversed(), delay(kPause),
                                           call([this, &side] { updateFightValueFinish(side); }))));
}

void ReplayLayer4::updateFightValueFinish(Side& side)
{
    trace(__func__);
    // The power was counted in before the bursts, so just the skill's share is added.
    updateBottomFightValueAnimation(side, side.fighter.skillValue);
    // The queue must move on before the call below, or the same side would burst again without
    // end.
    firstBurst = std::exchange(secondBurst, nullptr);
    smallCosmosBreakOutAnimation();
}

// The defeat follows the values and the fire follows the record, even where they disagree.
void ReplayLayer4::cardDeadAnimation()
{
    const auto valueOf = [](const Side& side) { return saturatedSum(side.fighter.power, side.fighter.skillValue); };

    trace(__func__);
    if (fightingSides().size() < 2)
        return cardDeadFinishAnimation();

    // The comparison is strict, so equal values mark the left card.
    RoleWidget* loser = (valueOf(left) > valueOf(right) ? right : left).fighter.card;
    auto* mark = loser->place(Sprite::create(), {.at = loser->getCentre(), .order = 10});
    mark->run(sequence(defeatAnimation(), delay(paced(kPause)), call({this, &ReplayLayer4::cardDeadFinishAnimation})));
}

// The winner is the record's: a win of 1 means the left side, another value the right. wins is
// raised before the fire is placed, so a side's first fire stands 30 from the middle and its
// second 60.
void ReplayLayer4::cardDeadFinishAnimation()
{
    trace(__func__);
    Side& winner = roundWinner();
    ++winner.wins;
    fadeInOn(*this, createFireAnimationSprite(winner),
             {.at = {winner.fromMiddle(static_cast<float>(30 * winner.wins)), bottomBarY() + 34}, .order = kScoreOrder},
             kFadeSeconds);
    cardfightEndAnimation();
}

Sprite* ReplayLayer4::createFireAnimationSprite(const Side& side)
{
    trace(__func__);
    std::vector<std::string> names;
    for (int number = 1; number <= 3; ++number)
        names.push_back(format("%s%d.png", side.team1 ? "fireblue_" : "firered_", number));

    Sprite* fire = Sprite::create();
    fire->setFrame(frames::find(names.front()));
    fire->run(forever(AnimateUtil::actionWith(names, paced(0.1f))));
    return fire;
}

void ReplayLayer4::cardfightEndAnimation()
{
    trace(__func__);
    // A count may still be running. Stopping it and writing the full total lets the next round, or
    // calculateResultAnimation2, start from an exact number.
    for (const Side* side : {&left, &right}) {
        unschedule(side->counterName());
        side->totalLabel->setText(std::to_string(side->total));
    }
    updateCardItemWith(roundIndex);

    for (const Side* side : fightingSides()) {
        const Fighter& fighter = side->fighter;
        for (Node* piece : std::initializer_list<Node*>{fighter.nameLabel, fighter.valueLabel, fighter.card})
            piece->run(paced(fadeOut(kFadeSeconds)));
    }
    // The pause of 0.5 outlasts the fade of 0.3, so the pieces have faded before loadRound removes
    // them.
    fightLayer->run(sequence(delay(paced(kPause)), call({this, &ReplayLayer4::loadRound})));
}

// The round's row in the history, which runs down both edges of the window.
void ReplayLayer4::updateCardItemWith(int round)
{
    trace(__func__);
    // Round 0 is 70 below the top of the window and round 2 is 270 below it.
    const float y = windowSize().height - 70 - 100 * static_cast<float>(round);
    for (const Side* side : fightingSides()) {
        auto* icon =
            fadeInOn(*this, ItemHandle::buildIconFromRoleCard(side->fighter.member),
                     {.at = {side->fromEdge(20), y}, .anchor = side->outerAnchor(1), .scale = 0.9f}, kFadeSeconds);
        icon->setCascadeOpacity(true);
        // This follows the record, so a lone card is crossed out too when the round went to the
        // other side.
        if (side != &roundWinner()) {
            icon->place(Sprite::create("replay/qtvres/ico_x.png"), {.at = icon->getCentre()});
            CommonUtil::grayIcon(icon);
        }
    }
}
