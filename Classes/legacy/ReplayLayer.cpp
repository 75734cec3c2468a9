/*
 * Plays a match as a chain of timed steps. loadRound swaps in players from the bench, the two
 * icons meet in the middle, the cards clash under light animations, and cardActionDone adds the
 * points and calls loadRounds for what comes next. Steps hand on through after or playLight, or
 * directly when there is no skill to show. Icons are found by tag to learn who plays, and by
 * position to learn who stands on a spot, so a player's icon has to be back on a spot before the
 * next round.
 */
#include "Classes/legacy/ReplayLayer.h"

#include "Classes/core/Core.h"
#include "Classes/core/Dimmer.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/Saturate.h"
#include "Classes/widgets/BaseIcon.h"
#include "Classes/widgets/IconParts.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kIconSeconds = 0.2f;
constexpr float kCardSeconds = 0.5f;

int iconTag(std::int64_t team, int position)
{
    // Team 1 at position 3 gets 103. Tags stay distinct as long as positions are below 100.
    return saturate(team * 100 + position);
}

bool standsOn(const Node& icon, Vec2 spot)
{
    const Vec2 offset = icon.getPosition() - spot;
    // Positions are floats that moves have changed, so a small difference still counts as the same
    // spot.
    return std::abs(offset.x) < 0.1f && std::abs(offset.y) < 0.1f;
}

std::string randomCardPicture(int first)
{
    // Nine pictures from the first on: 1 gives 1 to 9, and 24 gives 24 to 32.
    return format("draw/cards/%d.png", first + random::below(9));
}

} // namespace

void ReplayLayer::onEnter()
{
    EarlyPlayback::onEnter();
    showBg(0);
    loadTeam();
    loadScore(btm, 120, "replay/scoreBg1.png", getRepInfo()->teams.team1_name);
    loadScore(up, windowSize().width - 120, "replay/scoreBg2.png", getRepInfo()->teams.team2_name);
    loadVsLayer();
    // Comes last, as a round looks up the icons, draws on the overlay and sets the tiles that the
    // calls above create.
    loadRounds();
}

void ReplayLayer::loadTeam()
{
    const float width = windowSize().width;
    btm.spots =
        formation({{{width / 2, 212}, {104, 276}, {width - 104, 276}, {226, 456}, {width - 226, 456}}}, 60, 110);
    up.spots = formation({{{240, 770}, {width - 240, 770}, {width / 2, 618}, {170, 658}, {width - 170, 658}}}, 868, 80);
    for (Member* member : listPlayers())
        addIcon(*member);
}

void ReplayLayer::addIcon(Member& member)
{
    const Side& side = member.team == 1 ? btm : up;
    // Positions count from 1 and spots from 0. Indexes below kLanes are the starters', the rest
    // the bench's.
    const int index = member.card_pos - 1;
    const bool starts = index < kLanes;
    const int tag = iconTag(member.team, member.card_pos);

    auto* icon = BaseIcon::create();
    icon->setQuality(member.card_quality);
    icon->setIcon("home/testIcon.png");
    // Starters of the lower team get their portrait in place of the placeholder; the bench and the
    // upper team keep it.
    if (side.isBtm && starts)
        icon->setIcon(icon::portraitPath(member.card_ico));
    icon->setStar(member.star);
    icon->setName(format("%d-%d", member.team, member.card_pos));
    icon->setUserObject(&member);
    log("icon:%p tag=%d,%s[%d]", static_cast<void*>(icon), tag, side.isBtm ? "bottomPos" : "upPos", index);
    icons.push_back(place(icon, {.at = side.spots[index], .tag = tag, .scale = starts ? 1 : side.benchScale}));
}

void ReplayLayer::loadScore(Side& side, float x, const char* tilePicture, const std::string& teamName)
{
    const float y = windowSize().height - 90;
    side.tiles.build(*this, {x, y}, textures::load(tilePicture));
    place(Label::create(teamName, font::trebuchet(30)), {.at = {x, y - 70}});
}

void ReplayLayer::loadVsLayer()
{
    vsLayer = place(createDimmer(), {.order = kOverlayOrder, .hidden = true});
}

BaseIcon* ReplayLayer::getIconByPos(const std::string& pos) const
{
    const auto parts = split(pos, '-');
    if (parts.size() != 2)
        return nullptr;
    // The same number as in addIcon, so "1-3" finds the icon tagged 103 wherever it stands by now.
    const int tag = iconTag(wholeNumber(parts[0]), wholeNumber(parts[1]));
    log("get tag=%d", tag);
    return getChildByTag<BaseIcon>(tag);
}

BaseIcon* ReplayLayer::getIconByPos(int index, const Side& side) const
{
    const Vec2 spot = side.spots[index];
    log("des(%f,%f)", spot.x, spot.y);
    // Goes by where the icons stand now, because substitutions move them off the spots that their
    // tags were made from.
    for (BaseIcon* icon : icons) {
        log("%d iconPos(%f,%f)", icon->getTag(), icon->getPosition().x, icon->getPosition().y);
        if (standsOn(*icon, spot))
            return icon;
    }
    return nullptr;
}

int ReplayLayer::getIconPos(const BaseIcon* icon) const
{
    // A null icon ends the loop at once and gives -1, as does one that stands on no spot.
    for (int index = 0; icon && index < kPlaces; ++index)
        if (standsOn(*icon, btm.spots[index]) || standsOn(*icon, up.spots[index]))
            return index;
    return -1;
}

void ReplayLayer::loadRound()
{
    BaseIcon* btmIcon = playerOf(btm);
    BaseIcon* upIcon = playerOf(up);
    log("icon1=%p,icon2=%p", static_cast<void*>(btmIcon), static_cast<void*>(upIcon));
    const int btmIndex = getIconPos(btmIcon);
    const int upIndex = getIconPos(upIcon);
    // A missing icon has the index -1 and so counts as not sitting, which spares it the
    // substitution.
    const bool btmSits = btmIndex >= kLanes;
    const bool upSits = upIndex >= kLanes;
    logSubstitutions(btmSits, upSits);
    if (!btmSits && !upSits)
        return meetInMiddle();

    // A bench spot belongs to the lane kLanes below it: the player on spot kLanes + 2 changes
    // places with the one on spot 2.
    if (btmSits)
        switchCard(btmIndex, btmIndex - kLanes, btm);
    if (upSits)
        switchCard(upIndex, upIndex - kLanes, up);
    after(kIconSeconds, &ReplayLayer::meetInMiddle);
}

void ReplayLayer::switchCard(int from, int to, const Side& side)
{
    // Both are looked up before either is sent off, since the lookup goes by position.
    BaseIcon* in = getIconByPos(from, side);
    BaseIcon* out = getIconByPos(to, side);
    log("icon1====%p,icon2====%p", static_cast<void*>(in), static_cast<void*>(out));

    const auto send = [](BaseIcon* icon, Vec2 spot, float size) {
        if (!icon)
            return;
        icon->setOrder(kActiveIconOrder);
        icon->run(parallel(moveTo(kIconSeconds, spot), scaleTo(kIconSeconds, size)));
    };
    send(in, side.spots[to], 1);
    send(out, side.spots[from], side.benchScale);
}

void ReplayLayer::meetInMiddle()
{
    for (BaseIcon* icon : {playerOf(btm), playerOf(up)}) {
        if (icon) {
            icon->setOrder(kActiveIconOrder);
            icon->run(moveTo(kIconSeconds, windowSize().centre()));
        }
    }
    after(kIconSeconds, &ReplayLayer::vsStart);
}

void ReplayLayer::vsStart()
{
    constexpr float kOffScreen = 200;
    constexpr Vec2 kSlide{380, 0};

    const auto [width, height] = windowSize();
    vsLayer->setVisible(true);
    // The cards start 200 outside the screen and slide 380 inwards, so they stop 180 from their
    // edges.
    leftCard = vsLayer->place(spriteOrBlank(randomCardPicture(1)), {.at = {-kOffScreen, height / 2}, .scale = 0.75f});
    rightCard = vsLayer->place(spriteOrBlank(randomCardPicture(24)), {.at = {width + kOffScreen, height / 2}});
    vsPanel = vsLayer->place(Layout::create({width, 300}));
    leftCard->run(moveBy(kCardSeconds, kSlide));
    rightCard->run(moveBy(kCardSeconds, -kSlide));
    after(kCardSeconds, &ReplayLayer::cardMoveDone);
}

void ReplayLayer::cardMoveDone()
{
    for (Sprite* card : {leftCard, rightCard})
        card->run(moveTo(kCardSeconds, windowSize().centre()));
    // The light, and not the cards' moves, decides when the next step comes.
    playLight(&ReplayLayer::animationDone);
}

void ReplayLayer::animationDone()
{
    const auto [width, height] = windowSize();
    leftCard->run(parallel(moveTo(kCardSeconds, {100, height / 2}), fadeOut(kCardSeconds)));
    rightCard->run(parallel(moveTo(kCardSeconds, {width - 100, height / 2}), fadeOut(kCardSeconds)));
    after(kCardSeconds, &ReplayLayer::card1Action);
}

void ReplayLayer::card1Action()
{
    // Without a skill the step is skipped within the same call, so no time passes for it.
    if (turnOf(true).skill != 0)
        playLight(&ReplayLayer::card2Action);
    else
        card2Action();
}

void ReplayLayer::card2Action()
{
    if (turnOf(false).skill != 0)
        playLight(&ReplayLayer::cardActionDone);
    else
        cardActionDone();
}

void ReplayLayer::cardActionDone()
{
    vsLayer->setVisible(false);
    for (Side* side : {&btm, &up}) {
        side->score = saturatedSum(side->score, turnOf(side->isBtm).points);
        side->tiles.setScore(side->score);
        // Has to come before loadRounds: an icon still in the middle stands on no spot, and the
        // next round would take it for one that does not sit.
        iconBack(*side);
    }
    loadRounds();
}

void ReplayLayer::iconBack(const Side& side)
{
    BaseIcon* icon = playerOf(side);
    if (!icon)
        return;
    // A substitute takes over the lane that he came in for: position kLanes + 3 has index kLanes +
    // 2 and goes to lane 2. The starter stays on the bench spot, from where a later round can swap
    // him back.
    const int lane = (icon->getUserObject<Member>()->card_pos - 1) % kLanes;
    icon->setPosition(side.spots[lane]);
    icon->setOrder(0);
    log("%s队员%s 移动到%d", side.isBtm ? "下方" : "上方", turnOf(side.isBtm).pos.c_str(), lane);
}

void ReplayLayer::playLight(void (ReplayLayer::*next)())
{
    auto* light = vsLayer->place(Sprite::create(), {.at = vsLayer->getCentre()});
    // The next step is called while the light is still in the layer; the light then takes itself
    // out.
    light->run(sequence(lightAnimation(), call({this, next}), removeSelf()));
}

void ReplayLayer::after(float seconds, void (ReplayLayer::*next)())
{
    run(sequence(delay(seconds), call({this, next})));
}
