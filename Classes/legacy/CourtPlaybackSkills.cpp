// A skill: the player's card comes into focus, then goes through one of seven routines, drawn at random.
#include "Classes/legacy/CourtPlayback.h"

#include "Classes/core/Core.h"

using namespace engine;

namespace {

// Has to equal the number of Skill values, because showFocus casts 1 plus a draw below this count
// straight to Skill.
constexpr int kSkillCount = 7;

// Copies only the original's frame; its scale and anchor are not carried over. The ghost removes
// itself once faded, so callers need not keep it.
Sprite* addGhost(const Sprite& original, Node& parent, Vec2 at, float seconds)
{
    auto* ghost = parent.place(Sprite::createWithFrame(original.getFrame()), {.at = at});
    if (ghost)
        ghost->run(sequence(fadeOut(seconds), removeSelf()));
    return ghost;
}

// The routines. Each puts the acting picture at its start and returns its moves, timed in beats of kTimeScale.

Vec2 floorSpot()
{
    return {windowSize().width / 2, 130};
}

Action dash(float beats, Vec2 offset)
{
    // One beat is 1.2 seconds, so a dash of 0.5 beats lasts 0.6.
    return moveBy(beats * CourtPlayback::kTimeScale, offset);
}

Action glide(float beats, Vec2 offset)
{
    return ease(Ease::SineOut, dash(beats, offset));
}

Action playSkill_shanglan(Sprite& picture)
{
    picture.setPosition(floorSpot() + Vec2{100, 0});
    // A zigzag that gains little ground: measured from the floor spot, x runs 100, 20, 95, 5, 89,
    // -11, 87 while y runs 0, 80, 5, 95, 11, 111, 13.
    return sequence(dash(0.3f, {-80, 80}), dash(0.29f, {75, -75}), dash(0.29f, {-90, 90}), dash(0.285f, {84, -84}),
                    dash(0.285f, {-100, 100}), dash(0.28f, {98, -98}));
}

Action playSkill_gaimao(Sprite& picture)
{
    const Vec2 leap{0, windowSize().height};
    picture.setPosition(floorSpot());
    // The first leap carries the card a full window height up. It is then put back below the
    // screen, at y = -470, and glides up by the same height more slowly.
    return sequence(dash(0.4f, leap), placeAt(floorSpot() - Vec2{0, 600}), glide(1, leap));
}

/// A block with one more leap before it.
Action playSkill_guanlan(Sprite& picture)
{
    // Building the inner moves already sets the picture on the floor spot, which is therefore the
    // start of this first leap too. placeAt brings it back there for the second.
    return sequence(dash(0.4f, {0, windowSize().height}), placeAt(floorSpot()), playSkill_gaimao(picture));
}

Action playSkill_fangshou(Sprite& picture)
{
    // With the anchor at the bottom edge, doubling the size makes the card grow upwards from below
    // the screen.
    picture.setAnchor(Anchor::Bottom);
    picture.setPosition({windowSize().width / 2, -480});
    return ease(Ease::SineOut, scaleBy(CourtPlayback::kTimeScale, 2));
}

Action playSkill_shelan(Sprite& picture)
{
    picture.setPosition({windowSize().width - 100, -480});
    return glide(1, {0, 960});
}

Action playSkill_lanban(Sprite& picture)
{
    constexpr Vec2 kDrop{0, -960};

    const Vec2 ceiling{windowSize().width / 2, windowSize().height};
    picture.setPosition(ceiling);
    // The same drop is shown twice, first in 0.6 seconds and then easing out over 1.8.
    return sequence(dash(0.5f, kDrop), placeAt(ceiling), glide(1.5f, kDrop));
}

} // namespace

void CourtPlayback::showSkill1()
{
    trace("showSkill1");
    // The recorded number only decides whether there is a skill at all; any value but 0 leads to
    // showFocus.
    if (turnOf(true).skill != 0)
        showFocus(btm);
    else
        showSkill2();
}

void CourtPlayback::showSkill2()
{
    trace("showSkill2");
    if (turnOf(false).skill != 0)
        showFocus(up);
    else
        skillsDone();
}

void CourtPlayback::showFocus(Side& side)
{
    constexpr float kGrowSeconds = 0.3f * kTimeScale;
    constexpr float kFirstScale = 0.5f;

    Sprite* picture = buildSpriteByBaseIcon(side);
    // Leaves before any layer or light is made, so there is nothing to clean up when the card has
    // no picture.
    if (!picture)
        return skillDone(side, false);

    focusLayer = place(Layer::create(), {.order = kOverlayOrder});
    movingLights.loadMovingLight1(*this, *focusLayer, kOverlayOrder);
    focusLayer->place(picture, {.at = windowSize().centre(), .scale = kFirstScale, .opacity = 0});
    // The card's overlay child gets its own fade of the same length, so that it appears together
    // with the card.
    if (Node* frame = picture->getChildByTag(CommonUtil::kWholeOverlayTag)) {
        frame->setOpacity(0);
        frame->run(fadeIn(kGrowSeconds));
    }

    // The record's own skill number does not count.
    const auto skill = static_cast<Skill>(1 + random::below(kSkillCount));
    // The card starts at half size, so scaling by 1 / 0.5 brings it to its full size. It then
    // stands for one beat before the routine begins.
    picture->run(sequence(ease(Ease::QuinticIn, parallel(fadeIn(kGrowSeconds), scaleBy(kGrowSeconds, 1 / kFirstScale))),
                          delay(kTimeScale), call([this, skill, &side] { playSkill(skill, side); })));
}

void CourtPlayback::playSkill(Skill skill, Side& side)
{
    trace("playSkill", std::to_string(static_cast<int>(skill)));
    discard(focusLayer);
    // The lay-up keeps the lights from the focus and turns them; every other routine drops them
    // here. endSkill clears them in the end.
    if (skill == Skill::Shanglan)
        movingLights.rotateMovingLight();
    else
        movingLights.removeMovingLight();

    skillLayer = addDimmedLayer();
    // The card is built anew because the first one went with the focusLayer.
    Sprite* picture = skillLayer->place(buildSpriteByBaseIcon(side));
    if (!picture)
        return endSkill(side);
    // choreograph sets the start position and may add to the skillLayer, so it has to come after
    // the picture is placed and before its moves run.
    const Action moves = choreograph(skill, *picture, side);
    picture->run(sequence(addEffects(skill, *picture, moves), call([this, &side] { endSkill(side); })));
}

Action CourtPlayback::choreograph(Skill skill, Sprite& picture, const Side& side)
{
    switch (skill) {
    case Skill::Shanglan: return playSkill_shanglan(picture);
    case Skill::Guanlan: return playSkill_guanlan(picture);
    case Skill::Gaimao: return playSkill_gaimao(picture);
    case Skill::Fangshou: return playSkill_fangshou(picture);
    case Skill::Shelan: return playSkill_shelan(picture);
    case Skill::Lanban: return playSkill_lanban(picture);
    case Skill::Guoren: return playSkill_guoren(picture, opponentOf(side));
    }
    // The switch covers every Skill value, so the draw in showFocus never gets here.
    return {};
}

Action CourtPlayback::playSkill_guoren(Sprite& picture, const Side& defender)
{
    const auto [width, height] = windowSize();
    // Both coordinates are shares of the width: at a width of 600 the defender stands at (522,
    // 300).
    const Vec2 defenderAt = Vec2{0.87f, 0.5f} * width;

    picture.setPosition({0, 0.67f * height});
    skillLayer->place(buildSpriteByBaseIcon(defender), {.at = defenderAt});
    // smear reads this pointer on every tick, so it is set before the schedule starts.
    smearNode = &picture;
    schedule(&CourtPlayback::smear, 0.05f);

    // Raises the runner's order, after he has stepped back, to pass in front of the defender.
    const Action changeZOrder = call([](Node* runner) { runner->setOrder(1); });
    return sequence(moveTo(0.4f * kTimeScale, defenderAt - Vec2{200, 0}), dash(0.2f, {-120, -80}), changeZOrder,
                    dash(0.3f, {width + 320, -100}));
}

void CourtPlayback::smear()
{
    // A ghost lasts 0.144 seconds and a new one comes every 0.05, so about three trail the runner
    // at a time.
    if (auto* ghost = addGhost(*smearNode, *smearNode->getParent(), smearNode->getPosition(), 0.12f * kTimeScale))
        ghost->setOpacity(80);
}

void CourtPlayback::smearSprite(Sprite* sprite, Node* parent, Vec2 start, Vec2 end, int count)
{
    // Four copies from x = 0 to 400 stand at 0, 100, 200 and 300. The loop condition also keeps a
    // null sprite, a null parent or a count of zero from reaching the division.
    for (int i = 0; sprite && parent && i < count; ++i)
        addGhost(*sprite, *parent, start + (end - start) / count * i, 2 * kTimeScale);
}

// The smear stops before the layer with its picture goes. skillDone comes last, since it may start
// the next skill, which sets these same members again.
void CourtPlayback::endSkill(Side& side)
{
    unschedule(&CourtPlayback::smear);
    smearNode = nullptr;
    movingLights.removeMovingLight();
    discard(skillLayer);
    skillDone(side, true);
}

int CourtPlayback::drawRaise(const Side& side, Stat stat)
{
    // The draw lies between 1000 and 3999. raises refers into the replay's round, so later reads
    // of this round see the new number.
    return turnOf(side.isBtm).raises[stat] = 1000 + random::below(3000);
}

std::string CourtPlayback::raiseText(Stat stat, int raise)
{
    return stat == kAttack ? format("攻击+%d", raise) : format("防御+%d", raise);
}
