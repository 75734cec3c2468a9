// The court: its formation, icons, scoreboard and card pictures.
#include "Classes/legacy/CourtPlayback.h"

#include "Classes/core/Core.h"
#include "Classes/core/Dimmer.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/data/Quality.h"
#include "Classes/data/Saturate.h"
#include "Classes/widgets/BaseIcon.h"

using namespace engine;

namespace {

// Gives each team a block of ten tags: place 3 of team 1 is 3, and place 3 of team 2 is 13. The
// tag names the place an icon started in and stays the same when the icon moves, so the current
// place has to come from tagToPos.
int iconTag(std::int64_t team, int position)
{
    return saturate((team - 1) * 10 + position);
}

} // namespace

const Member* CourtPlayback::Side::player() const
{
    // addIcon stores the Member as the icon's user object, so a side has a player exactly as long
    // as it has an icon from the court.
    return icon ? icon->getUserObject<Member>() : nullptr;
}

void CourtPlayback::init(Replay* replay)
{
    loadKeepRoles();
    EarlyPlayback::init(replay);
    loadParams();
}

void CourtPlayback::onEnter()
{
    // The score sheet is added before loadScore asks for a frame by name. enter comes last because
    // it adds the icons and, with nobody to wait for, goes straight on to the start words.
    EarlyPlayback::onEnter();
    frames::addSheet("replay/score.plist");
    showBg(-1);
    loadScore(btm, 120, getRepInfo()->teams.team1_name);
    loadScore(up, windowSize().width - 120, getRepInfo()->teams.team2_name);
    enter();
}

void CourtPlayback::onExit()
{
    unscheduleAll();
    EarlyPlayback::onExit();
    // Only pictures noted by checkUnuseRole are dropped, so those of the player's own team stay
    // loaded. Each id has one plain texture and one for each quality from green to orange.
    for (const std::string& id : unuseRoles) {
        textures::evict(format("draw/cards/%s.png", id.c_str()));
        for (int frame = quality::kGreen; frame <= quality::kOrange; ++frame)
            textures::evict(format("draw/cards/%s_%d.png", id.c_str(), frame));
    }
}

void CourtPlayback::loadParams()
{
    const float width = windowSize().width;
    // The last two arguments are the bench row's height and pitch. Here the seat behind lane 4 is
    // at width / 2 - 240, two pitches of 120 to the left, at height 60.
    btm.positions =
        formation({{{width / 2, 242}, {160, 326}, {width - 160, 326}, {226, 450}, {width - 226, 450}}}, 60, 120);
    up.positions =
        formation({{{width / 2, 760}, {210, 706}, {width - 210, 706}, {264, 600}, {width - 264, 600}}}, 850, 86);
}

float CourtPlayback::scaleOn(const Side& side, int slot)
{
    // The top side stands further away.
    constexpr std::array<float, kPlaces> kPosScales{0.85f, 0.9f, 0.9f, 0.95f, 0.95f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f};
    // Slots count from 1, hence the - 1. The first five factors are for the lanes, and the 0.7
    // entries shrink the top side's bench.
    return side.isBtm ? 1 : kPosScales[slot - 1];
}

void CourtPlayback::loadScore(Side& side, float x, const std::string& teamName)
{
    const float top = windowSize().height;
    side.tiles.build(*this, {x, top - 84}, frames::find("00.png"));
    place(Label::create(teamName, font::trebuchet(30)), {.at = {x, top - 20}});
}

// Tiles only count upwards. Going from 4 to 6 stores 6 and flips from 4 to 6, while an equal or
// lower score leaves both tiles and stored score alone. Either way changeScoreDone is called once,
// after the flip or at once, so the flow goes on.
void CourtPlayback::changeScore(Side& side, int newScore)
{
    log("changeScore%d=%d", side.team(), newScore);
    float seconds = 0;
    if (newScore > side.score)
        seconds = side.tiles.flip(std::exchange(side.score, newScore), newScore);

    // The delayed call may hold the side by reference because btm and up are members of this
    // screen.
    if (seconds > 0)
        run(sequence(delay(seconds), call([this, &side] { changeScoreDone(side); })));
    else
        changeScoreDone(side);
}

void CourtPlayback::loadTeam()
{
    const std::vector<Member*> players = listPlayers();
    // The full count is set before the first icon runs, so that oneEnterDone cannot reach zero
    // while others are still to be added.
    enterCount = static_cast<int>(players.size());
    for (Member* member : players)
        addIcon(*member);
    // Without icons no oneEnterDone will ever come, so the start has to be made here.
    if (players.empty())
        showStart();
}

void CourtPlayback::addIcon(Member& member)
{
    constexpr float kMoveSeconds = 0.3f * kTimeScale;
    constexpr float kLineUpRun = 780;

    const Side& side = member.team == 1 ? btm : up;
    const int slot = member.card_pos;
    const bool starts = slot <= kLanes;
    // card_pos must be from 1 to 10, since it picks the spot here and the scale in scaleOn.
    const Vec2 spot = side.positions[slot - 1];

    // The bottom side queues beyond the right edge and the top side beyond the left; substitutes level with their
    // bench.
    const float queued = 200 + 130 * ((slot - 1) % kLanes);
    // Starters queue 130 apart, from 200 beyond the edge for slot 1 to 720 for slot 5. The shared
    // run of 780 then brings all five inside before each goes to its own lane.
    Vec2 entry = side.isBtm ? Vec2{windowSize().width + queued, 420} : Vec2{-queued, 670};
    if (!starts)
        entry.y = spot.y;

    BaseIcon* icon = ItemHandle::buildIconFromRoleCard(&member);
    icon->setName(format("%d-%d", member.team, slot));
    icon->setUserObject(&member);
    icons.push_back(place(icon, {.at = entry, .tag = iconTag(member.team, slot), .scale = scaleOn(side, slot)}));
    tagToPos[icon->getTag()] = slot;

    // Substitutes get an empty first move and go straight to their seats.
    const Action lineUp = starts ? moveBy(kMoveSeconds, {side.isBtm ? -kLineUpRun : kLineUpRun, 0}) : Action();
    icon->run(sequence(lineUp, moveTo(kMoveSeconds, spot), delay(0.1f * kTimeScale),
                       call({this, &CourtPlayback::oneEnterDone})));
}

BaseIcon* CourtPlayback::getIconByPos(const std::string& pos) const
{
    const auto parts = split(pos, '-');
    // "2-7" becomes tag 17. Text that does not split into exactly two parts gives null, which the
    // round flow treats as a side without a player.
    return parts.size() == 2 ? getChildByTag<BaseIcon>(iconTag(wholeNumber(parts[0]), wholeNumber(parts[1]))) : nullptr;
}

int CourtPlayback::getIconPos(const BaseIcon& icon) const
{
    // Only icons made by addIcon have an entry here; at throws for any other tag.
    return tagToPos.at(icon.getTag());
}

Sprite* CourtPlayback::buildCard(const Side& side)
{
    const Member* player = side.player();
    return player ? CommonUtil::buildWhole(wholeNumber(player->card_ico), player->card_quality) : nullptr;
}

Sprite* CourtPlayback::buildSpriteByBaseIcon(const Side& side)
{
    // The id is noted before the card is built, so that onExit knows which textures to drop. The
    // set keeps a player shown several times to one entry.
    if (const Member* player = side.player())
        checkUnuseRole(player->card_ico);
    return buildCard(side);
}

void CourtPlayback::loadKeepRoles()
{
    for (const RoleCard* card : DataCenter::getInstance()->getRoleCards(true))
        keepRoles.insert(card->card_ico);
}

void CourtPlayback::checkUnuseRole(const std::string& pictureId)
{
    if (!keepRoles.contains(pictureId))
        unuseRoles.insert(pictureId);
}

Layer* CourtPlayback::addDimmedLayer()
{
    auto* layer = place(Layer::create(), {.order = kOverlayOrder});
    layer->addChild(createDimmer());
    return layer;
}

void CourtPlayback::discard(Layer*& layer)
{
    // The member is cleared before the layer goes, so a second discard does nothing.
    if (layer)
        std::exchange(layer, nullptr)->removeFromParent();
}
