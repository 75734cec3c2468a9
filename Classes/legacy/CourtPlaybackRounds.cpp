// From the start words to each round's substitutions, and its players' way to the middle and back.
#include "Classes/legacy/CourtPlayback.h"

#include "Classes/core/Core.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/widgets/BaseIcon.h"

using namespace engine;

void CourtPlayback::enter()
{
    trace("enter");
    loadTeam();
}

void CourtPlayback::oneEnterDone()
{
    // Starters need 0.84 seconds to settle and substitutes 0.48, so the start waits for the last
    // icon of all and not for any particular one.
    if (--enterCount == 0)
        showStart();
}

void CourtPlayback::showStart()
{
    constexpr float kSlideSeconds = 0.2f * kTimeScale;

    trace("showStart");
    const auto [width, height] = windowSize();
    const std::array starts{-210.f, -84.f, width + 84, width + 210};
    // The words end 126 apart around the middle: -210 and -84 land at width / 2 - 189 and - 63,
    // and the two from the right mirror them.
    const float slide = width / 2 + 21;
    const Action rise = ease(Ease::SineIn, parallel(moveBy(kSlideSeconds, {0, 300}), fadeOut(kSlideSeconds)));

    for (int number = 1; const float x : starts) {
        auto* word =
            place(spriteOrBlank(format("result/startWord%d.png", number)), {.at = {x, height / 2}, .order = 1});
        // Only the fourth word reports, so loadRounds runs once. The increment sits in this
        // comparison, after the number has been used for the picture.
        const Action report = number++ == std::ssize(starts) ? call([this] { loadRounds(); }) : Action();
        word->run(sequence(ease(Ease::SineOut, moveBy(kSlideSeconds, {x < 0 ? slide : -slide, 0})),
                           delay(0.5f * kTimeScale), rise, report, removeSelf()));
    }
}

void CourtPlayback::loadRound()
{
    trace("loadRound");
    showStage1();
}

void CourtPlayback::showStage1()
{
    trace("showStage1");
    scheduleOnce(&CourtPlayback::switchCards, 0.5f);
}

void CourtPlayback::switchCards()
{
    trace("switchCards");
    // A place above 5 is a bench seat, so its player has to change into the lane before he can
    // come forward.
    const auto sits = [this](const Side& side) { return side.icon && getIconPos(*side.icon) > kLanes; };
    // Both icons are looked up before any switch starts. The raised order keeps the acting heads
    // above the others until resetHeadsAction puts it back to 0.
    for (Side* side : {&btm, &up}) {
        side->icon = getIconByPos(turnOf(side->isBtm).pos);
        if (side->icon)
            side->icon->setOrder(kActiveIconOrder);
    }
    logSubstitutions(sits(btm), sits(up));

    switchCount = 0;
    for (const Side* side : {&btm, &up})
        if (sits(*side))
            switchCard(*side);
    // With both players already in lanes nothing was sent off, and no oneSwitchDone would come to
    // carry on.
    if (switchCount == 0)
        headsAction();
}

void CourtPlayback::switchCard(const Side& side)
{
    const int bench = getIconPos(*side.icon);
    const int lane = bench - kLanes;
    // The lane's occupant must be found before the newcomer is sent there. sendToSlot changes
    // tagToPos at once, and the search would then match the newcomer too. From bench place 8 this
    // looks for the team's icon in lane 3; if the lane is empty, only the newcomer moves.
    const auto occupant = std::ranges::find_if(icons, [&](const BaseIcon* icon) {
        return icon->getUserObject<Member>()->team == side.team() && getIconPos(*icon) == lane;
    });
    sendToSlot(*side.icon, side, lane);
    if (occupant != icons.end())
        sendToSlot(**occupant, side, bench);
}

void CourtPlayback::sendToSlot(BaseIcon& icon, const Side& side, int slot)
{
    constexpr float kSeconds = 0.3f * kTimeScale;

    // The new place counts from here on, while the icon is still on its way.
    tagToPos[icon.getTag()] = slot;
    // Every move is counted: a head that set off before its own had ended would come back beside its lane.
    ++switchCount;
    icon.run(sequence(parallel(moveTo(kSeconds, side.positions[slot - 1]), scaleTo(kSeconds, scaleOn(side, slot))),
                      call({this, &CourtPlayback::oneSwitchDone})));
}

void CourtPlayback::oneSwitchDone()
{
    if (--switchCount == 0)
        headsAction();
}

void CourtPlayback::headsAction()
{
    trace("headsAction");
    moveHeads(bringHeadForward(btm), bringHeadForward(up), {this, &CourtPlayback::showInfo});
}

// Records the way back from where the icon stands now, so it must run after all switches have
// ended. Lanes 2 and 4 come forward 110 left of the middle, 3 and 5 to the right, lane 1 dead
// centre. A side without an icon gets an empty move, and its old wayBack is left unused by
// moveHeads.
Action CourtPlayback::bringHeadForward(Side& side)
{
    // A head can still be on the bench when the round names two players of one team.
    constexpr std::array<float, kPlaces> kOffCentre{0, -110, 110, -110, 110, 0, 0, 0, 0, 0};
    constexpr float kHeadScale = 2;
    constexpr float kSeconds = 0.3f;

    if (!side.icon)
        return {};
    const Vec2 target{windowSize().width / 2 + kOffCentre[getIconPos(*side.icon) - 1], side.isBtm ? 426 : 646};
    side.wayBack = parallel(moveTo(kSeconds, side.icon->getPosition()), scaleTo(kSeconds, side.icon->getScale()));
    return parallel(moveTo(kSeconds, target), scaleTo(kSeconds, kHeadScale));
}

// Calls then exactly once. With two icons only the top one reports, which relies on both moves
// taking equally long, as the 0.3 seconds in bringHeadForward make them.
void CourtPlayback::moveHeads(const Action& btmMove, const Action& upMove, const Callback<>& then)
{
    if (btm.icon)
        btm.icon->run(up.icon ? btmMove : sequence(btmMove, call(then)));
    if (up.icon)
        up.icon->run(sequence(upMove, call(then)));
    if (!btm.icon && !up.icon)
        then();
}

void CourtPlayback::openInfoLayer()
{
    trace("showInfo");
    for (BaseIcon* icon : icons)
        icon->setVisible(false);
    discard(infoLayer);
    infoLayer = addDimmedLayer();
    // A panel is null until a round has made it, so the first round may find none to clear.
    for (const Side* side : {&btm, &up})
        if (side->panel)
            side->panel->removeStars();
}

// The side must have both a player and a panel, as neither is checked here.
void CourtPlayback::introduce(Side& side)
{
    const Member& player = *side.player();
    side.values = {player.base_attack, player.base_append};
    side.panel->showPlayer(player);
}

// The icons are shown again before they move back, and the end of that move starts the next round
// through loadRounds. This closes the circle that began in loadRound.
void CourtPlayback::resetHeadsAction()
{
    for (BaseIcon* icon : icons)
        icon->setVisible(true);
    for (const Side* side : {&btm, &up})
        if (side->icon)
            side->icon->setOrder(0);
    moveHeads(btm.wayBack, up.wayBack, [this] { loadRounds(); });
}
