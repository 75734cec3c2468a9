// The court, the intro and the loop over the rounds.
#include "Classes/match/ReplayLayer5.h"

#include "Classes/core/Core.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/Quality.h"
#include "Classes/data/Saturate.h"
#include "Classes/widgets/IconParts.h"

using namespace engine;

namespace {

constexpr int kVeilOpacity = 180;
constexpr float kRowSeconds = 1;
constexpr float kArcSeconds = 0.5f;
/// From the window's top to the middle of the team plates and totals.
constexpr float kPlateDrop = 100;
// How far beyond the window's edge the plates and totals wait before they slide in.
constexpr float kOffScreen = 200;
// The nearly invisible scale from which the burst, the left plate, the totals and the horizontal
// line unfold.
constexpr float kFlat = 0.01f;

/// The x of the index-th of five items that are centred on the window.
float columnX(int index, float itemWidth, float gap)
{
    // In a window 640 wide, items of 108 with gaps of 10 take up 580. The first centre is at 30 +
    // 54 = 84, and index 2 falls on the middle, 320.
    return (windowSize().width - 5 * itemWidth - 4 * gap) / 2 + itemWidth / 2 +
           static_cast<float>(index) * (itemWidth + gap);
}

/// A duel line in the quality's colour, with the animation playing on it for ever. Kind 1 stands, kind 2 lies.
Sprite* makeLine(int quality, int kind, const Action& animation)
{
    constexpr char kColours[] = "gbzo";
    // Qualities count from 1, so 3 picks 'z'. An invalid one, such as the 0 that startDuel begins
    // with, falls back to the first letter.
    const char colour = kColours[quality::isValid(quality) ? quality - 1 : 0];

    Sprite* line = spriteOrBlank(format("replay/skill/%c-%d.png", colour, kind));
    // Lets a fade of the line reach the animated child placed on it.
    line->setCascadeOpacity(true);
    line->place(Sprite::create(), {.at = line->getCentre()})->run(forever(animation));
    return line;
}

} // namespace

void ReplayLayer5::init(Replay* replay)
{
    PlaybackLayer::init(replay);
    down = {.outward = -1};
    // outward points to the side's own edge of the window: -1 is left for team 1, 1 is right for
    // team 2. The tag offset keeps the teams' icons apart, so position 3 of team 2 has tag 23.
    top = {.outward = 1, .tagOffset = 20, .starterScale = 0.95f, .benchScale = 0.75f, .substituteScale = 0.9f};
    layOutSlots();
}

// rowSlots holds the starters' row in its first kLanes entries and the bench after them, while
// homeSlots holds the arc from which the starters, and later the substitutes, play. The arcs bend
// away from the middle of the court: in a window 1000 high, team 1's outer lanes lie at 430 - 100
// = 330 and its centre lane at 370, against 630 and 590 for team 2.
void ReplayLayer5::layOutSlots()
{
    constexpr float kArcDepths[kLanes]{100, 80, 60, 80, 100};
    const Size window = windowSize();
    const auto height = [&](double share) { return static_cast<float>(share * window.height); };

    for (int lane = 0; lane < kLanes; ++lane) {
        const float x = columnX(lane, 108, 10);
        down.rowSlots[lane] = {x, height(0.43)};
        down.rowSlots[kLanes + lane] = {x, 64};
        down.homeSlots[lane] = {x, height(0.43) - kArcDepths[lane]};
        top.rowSlots[lane] = {x, height(0.53)};
        top.rowSlots[kLanes + lane] = {columnX(lane, 81, 13.333333f), height(0.75)};
        top.homeSlots[lane] = {x, height(0.53) + kArcDepths[lane]};
    }
    for (int ball = 0; ball < kBallSlots; ++ball) {
        // Slots run from the middle outwards: 285, 255, 225 for team 1, and the same distances
        // from the right edge for team 2.
        down.ballSlots[ball] = {285 - 30 * ball, window.height - 160};
        top.ballSlots[ball] = {window.width - down.ballSlots[ball].x, window.height - 160};
    }
}

void ReplayLayer5::onEnter()
{
    PlaybackLayer::onEnter();
    showBg();
    showTop();
    teamIn();
}

void ReplayLayer5::onExit()
{
    unloadMovies();
    PlaybackLayer::onExit();
}

void ReplayLayer5::showTop()
{
    trace(__func__);
    showStrip();
    showPlates();
    showTotal(down);
    showTotal(top);

    const Vec2 sliderAt{windowSize().width / 2, windowSize().height - 140};
    run(sequence(delay(0.6f), call([=, this] { showSlider(sliderAt, kControlOrder); })));
}

void ReplayLayer5::showStrip()
{
    const Size window = windowSize();
    auto* strip = place(spriteOrBlank("replay/skill/01.png"),
                        {.at = {window.width / 2, window.height}, .anchor = Anchor::Top, .order = kStripOrder});
    auto* flash = strip->place(spriteOrBlank("replay/skill/02.png"),
                               {.at = strip->getCentre() + Vec2{26, 20}, .scale = 3, .opacity = 0});
    flash->run(parallel(scaleTo(0.1f, 1), fadeIn(0.1f)));
    auto* burst = strip->place(spriteOrBlank("replay/skill/03.png"), {.at = strip->getCentre(), .scale = kFlat});
    burst->run(sequence(delay(0.075f), scaleTo(0.1f, 1)));
}

void ReplayLayer5::showPlates()
{
    const float y = windowSize().height - kPlateDrop;
    const auto slideIn = [&](const Side& side, const char* picture, Vec2 anchor, const std::string& name, Vec2 nameAt) {
        // The anchor serves twice: its x of 0 or 1 also selects the window edge on which the plate
        // comes to rest.
        const Vec2 edge{windowSize().width * anchor.x, y};
        const Vec2 start = edge + Vec2{kOffScreen, 0} * static_cast<float>(side.outward);
        auto* plate = place(spriteOrBlank(picture), {.at = start, .anchor = anchor, .order = kStripOrder});
        plate->place(Label::create(name, font::trebuchet(24)), {.at = nameAt});
        plate->run(sequence(delay(0.2f), paced(parallel(moveTo(0.1f, edge), scaleTo(0.1f, 1)))));
        return plate;
    };

    // Only this plate is flattened, so the scaling in the shared slide shows on the left and
    // changes nothing on the right.
    slideIn(down, "replay/skill/icon1.png", Anchor::Left, repInfo->teams.team1_name, {156, 70})->setScaleX(kFlat);
    slideIn(top, "replay/skill/icon2.png", Anchor::Right, repInfo->teams.team2_name, {120, 70});
}

void ReplayLayer5::showTotal(Side& side)
{
    const Vec2 edge{&side == &down ? 0 : windowSize().width, windowSize().height - kPlateDrop};
    const Vec2 away = Vec2{kOffScreen, 0} * static_cast<float>(side.outward);

    side.totalLabel = place(Label::create("0", font::trebuchet(28)), {.at = edge + away, .order = kStripOrder});
    side.totalLabel->setScaleY(kFlat);
    // Starts 200 outside the edge and stops 200 inside it: team 1's total goes from x -200 to 200.
    side.totalLabel->run(sequence(delay(0.3f), paced(parallel(moveTo(0.1f, edge - away), scaleTo(0.1f, 1)))));
}

void ReplayLayer5::teamIn()
{
    trace(__func__);
    for (Member* member : repInfo->team1Starters)
        down.starterIcons.push_back(walkIn(down, member, down.starterScale));
    for (Member* member : repInfo->team2Starters)
        top.starterIcons.push_back(walkIn(top, member, top.starterScale));
    for (Member* member : repInfo->team1Bench)
        down.benchIcons.push_back(walkIn(down, member, down.benchScale));
    for (Member* member : repInfo->team2Bench)
        top.benchIcons.push_back(walkIn(top, member, top.benchScale));

    // One timer for the whole line-up, equal to a starter's walk plus its step to the arc: 1.5 s,
    // or 0.75 s at double speed. It has to follow any change to the durations in walkIn.
    run(sequence(delay(paced(kRowSeconds + kArcSeconds)), call({this, &ReplayLayer5::teamInDone})));
}

BaseIcon* ReplayLayer5::walkIn(const Side& side, Member* member, float scale)
{
    BaseIcon* icon = BaseIcon::create();
    icon->setQuality(member->card_quality);
    icon->setIcon(icon::portraitPath(member->card_ico));
    icon->setStar(member->star);
    icon->setUserObject(member);
    icon->setCascadeOpacity(true);

    // The icon starts a full window width from its slot, on the side opposite its team's edge, and
    // the same vector brings it back. With a width of 640, team 1's slot at 84 is reached from
    // 724, walking left.
    const Vec2 walk = Vec2{windowSize().width, 0} * static_cast<float>(side.outward);
    // card_pos counts from 1, so position 1 takes slot 0 and position 6 the first bench slot.
    place(icon, {.at = side.rowSlots[member->card_pos - 1] - walk,
                 .order = kIconOrder,
                 .tag = member->card_pos + side.tagOffset,
                 .scale = scale});
    const bool starts = member->card_pos <= kLanes;
    // Bench players get an empty second step and stay in their row until switchMembers.
    const Action toArc = starts ? moveTo(kArcSeconds, side.homeSlots[laneOf(*icon)]) : Action();
    icon->run(paced(sequence(moveBy(kRowSeconds, walk), toArc)));
    return icon;
}

void ReplayLayer5::teamInDone()
{
    trace(__func__);
    // The veil is made once and kept. The duels fade this same layer in and out, so nothing may
    // remove it between rounds.
    darkLayer = place(ColorLayer::create(kBlack), {.order = kVeilOrder, .opacity = 0});
    darkLayer->run(sequence(fadeTo(0.5f, kVeilOpacity), call({this, &ReplayLayer5::showStart})));
    showButtons(kControlOrder);
}

void ReplayLayer5::showStart()
{
    constexpr int kWords = 4;
    const Size window = windowSize();
    const float starts[kWords]{-210, -84, window.width + 84, window.width + 210};

    trace(__func__);
    for (int index = 0; index < kWords; ++index) {
        // Two words come from each side, and the extra 21 spaces them evenly. In a window 640 wide
        // each travels 341, and they stop at 131, 257, 383 and 509, which is 126 apart around the
        // centre.
        const Vec2 inward{(window.width / 2 + 21) * (starts[index] < 0 ? 1 : -1), 0};
        const Action flight = sequence(ease(Ease::SineOut, moveBy(0.2f, inward)), delay(0.5f),
                                       ease(Ease::SineIn, parallel(moveBy(0.2f, {0, 300}), fadeOut(0.2f))));
        // The four flights last equally long, so the last word alone reports the end. A call from
        // each would start the round loop four times.
        const Action next = index + 1 == kWords ? call({this, &ReplayLayer5::showStartDone}) : Action();
        auto* word = place(spriteOrBlank(format("result/startWord%d.png", index + 1)),
                           {.at = {starts[index], window.height / 2}, .order = kVeilOrder});
        word->run(sequence(paced(flight), next, removeSelf()));
    }
}

void ReplayLayer5::showStartDone()
{
    trace(__func__);
    darkLayer->run(sequence(fadeOut(0.5f), call({this, &ReplayLayer5::loadRound})));
}

// Moves on to the next round that has a player and starts its duel, or closes the match when none
// is left. The index is raised before it is tested, so each call continues after the round played
// last. Rounds beyond kMostRounds are not played.
void ReplayLayer5::loadRound()
{
    trace(__func__);
    // A round in which neither position has a player is passed over.
    const int rounds = static_cast<int>(std::min<std::ptrdiff_t>(std::ssize(repInfo->rounds), kMostRounds));
    while (++roundIndex < rounds) {
        curRound = repInfo->rounds[roundIndex];
        log("roundIndex=%d,curRound->pos1Int=%d,curRound->pos2Int=%d", roundIndex, curRound->member1Pos,
            curRound->member2Pos);

        // The first round that names a bench position brings the substitutes on, once per match.
        // The index steps back so that the same round is taken up again afterwards: round 5
        // becomes 4, and the next call raises it to 5.
        if (!membersSwitched && std::max(curRound->member1Pos, curRound->member2Pos) > kLanes) {
            // Must be set before switchMembers, which calls loadRound directly when both benches
            // are empty and would otherwise come back here without end.
            membersSwitched = true;
            --roundIndex;
            return switchMembers();
        }
        takeUpRound(down, curRound->member1Pos, curRound->skill1, curRound->s_e1Values);
        takeUpRound(top, curRound->member2Pos, curRound->skill2, curRound->s_e2Values);
        if (down.curIcon || top.curIcon)
            return startDuel();
    }
    roundsFinished = true;
    tally();
}

void ReplayLayer5::takeUpRound(Side& side, int position, int skill, const std::array<int, 2>& skillValues)
{
    const auto& icons = position <= kLanes ? side.starterIcons : side.benchIcons;
    const auto found = std::ranges::find(icons, position, [](BaseIcon* icon) { return memberOf(*icon).card_pos; });
    // A position without an icon leaves the side empty for this round and also drops its skill.
    // The previous round's icon must not linger here, as loadRound and startDuel test it.
    side.curIcon = found == icons.end() ? nullptr : *found;
    side.skill = side.curIcon ? skill : 0;
    side.skillValue = saturatedSum(skillValues[0], skillValues[1]);
}

void ReplayLayer5::switchMembers()
{
    constexpr float kSeconds = 0.5f;

    trace(__func__);
    for (const Side* side : {&down, &top}) {
        for (BaseIcon* icon : side->starterIcons)
            icon->run(paced(fadeOut(kSeconds)));
        for (BaseIcon* icon : side->benchIcons)
            icon->run(paced(
                parallel(moveTo(kSeconds, side->homeSlots[laneOf(*icon)]), scaleTo(kSeconds, side->substituteScale))));
    }

    // With nobody to bring on there is no move to wait for. Otherwise the next round waits 0.1 s
    // longer than the move, so the duel reads positions that have settled.
    if (down.benchIcons.empty() && top.benchIcons.empty())
        loadRound();
    else
        run(sequence(delay(paced(kSeconds + 0.1f)), call({this, &ReplayLayer5::loadRound})));
}

void ReplayLayer5::startDuel()
{
    // A lone player meets the line at half the window's height. Two players meet halfway between
    // them, at 480 for heights of 590 and 370, in the top player's column. loadRound guarantees at
    // least one icon.
    Vec2 meeting{(top.curIcon ? top : down).curIcon->getPosition().x, windowSize().height / 2};
    if (top.curIcon && down.curIcon)
        meeting.y = (top.curIcon->getPosition().y + down.curIcon->getPosition().y) / 2;

    // The better of the two cards decides the line's colour.
    int bestQuality = 0;
    for (BaseIcon* icon : {top.curIcon, down.curIcon}) {
        if (!icon)
            continue;
        icon->setOrder(kDuelOrder);
        bestQuality = std::max(bestQuality, memberOf(*icon).card_quality);
    }
    // The attack waits for the veil, while the line already fades in beside it. The meeting point
    // is captured by value because this method has returned by then.
    showDarkLayer([=, this] { iconAttack(meeting); });
    showLineSprite(meeting, bestQuality);
}

Vec2 ReplayLayer5::getMemberOnTeamPos(const Side& side) const
{
    trace(__func__);
    // Needs a current icon on that side. The lane gives the place on the arc, so a substitute
    // returns to the slot he moved to and not to the bench.
    const int lane = laneOf(*side.curIcon);
    log(&side == &top ? "顶部图标，返回位置%d" : "底部图标，返回位置%d", lane);
    return side.homeSlots[lane];
}

void ReplayLayer5::showDarkLayer(Callback<Node*> done)
{
    trace(__func__);
    // The callback runs once the veil has reached its full shade, and that moment sets the pace of
    // what follows.
    darkLayer->run(sequence(paced(fadeTo(0.5f, kVeilOpacity)), call(std::move(done))));
}

void ReplayLayer5::hiddenDarkLayer()
{
    trace(__func__);
    darkLayer->run(paced(fadeOut(0.5f)));
}

void ReplayLayer5::showLineSprite(Vec2 at, int quality)
{
    trace(__func__);
    // The frame time is fixed when the line is made, so a change of speed during the duel does not
    // alter an animation already looping.
    const Action current = AnimateUtil::actionWith("replay/skill/vline.plist", paced(0.1f));
    lineSprite = place(makeLine(quality, 1, current), {.at = at, .order = kLineOrder, .opacity = 0});
    lineSprite->run(paced(fadeIn(0.1f)));
}

void ReplayLayer5::hiddenLineSprite(float seconds)
{
    trace(__func__);
    lineSprite->run(sequence(paced(fadeOut(seconds)), hide()));
}

void ReplayLayer5::showHLineSprite(int quality)
{
    trace(__func__);
    const Action current =
        AnimateUtil::actionWithFiles({"replay/skill/hline1.plist", "replay/skill/hline2.plist"}, paced(0.1f));
    hLineSprite = place(makeLine(quality, 2, current), {.at = windowSize().centre(), .order = kSkillOrder});
    // The line opens vertically from almost nothing to its full height.
    hLineSprite->setScaleY(kFlat);
    hLineSprite->run(paced(scaleTo(0.2f, 1)));
}

void ReplayLayer5::hiddenHLineSprite()
{
    trace(__func__);
    // Hiding follows the fade, so the looping child is no longer drawn once the line has vanished.
    hLineSprite->run(sequence(paced(fadeOut(0.5f)), hide()));
}
