// The frame, the line-up before the first round, and the settlement after the last.
#include "Classes/legacy/ReplayLayer4.h"

#include "Classes/core/Core.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/data/Saturate.h"
#include "Classes/widgets/BaseIcon.h"

using namespace engine;

namespace {

/// Between two icons of the line-up.
constexpr float kPopInterval = 0.2f;
constexpr float kBannerSeconds = 0.3f;
constexpr float kBannerPause = 0.5f;

Node* bannerWord(int number)
{
    return spriteOrBlank(format("replay/qtvres/jiesuan_%d.png", number));
}

Node* bannerFigure(int value)
{
    return CharMapLabel::create(std::to_string(value), "replay/qtvres/fight_final.png", {40, 56});
}

} // namespace

// With a window 640 wide, 20 gives 20 on the left and 620 on the right. A negative distance lies
// outside the window, which is where addCard starts the cards.
float ReplayLayer4::Side::fromEdge(float distance) const
{
    return team1 ? distance : windowSize().width - distance;
}

float ReplayLayer4::Side::fromMiddle(float distance) const
{
    return windowSize().width / 2 + outward() * distance;
}

float ReplayLayer4::topBarY()
{
    return windowSize().height / 2 + kBarOffset;
}

float ReplayLayer4::bottomBarY()
{
    return windowSize().height / 2 - kBarOffset;
}

const std::string& ReplayLayer4::teamName(const Side& side) const
{
    return side.team1 ? repInfo->teams.team1_name : repInfo->teams.team2_name;
}

void ReplayLayer4::onEnter()
{
    PlaybackLayer::onEnter();
    frames::addSheet("replay/qtvres/fireAnimation.plist");
    showBg();
    showBasic();
    scheduleOnce(&ReplayLayer4::loadCards, 0.5f);
}

void ReplayLayer4::showBasic()
{
    constexpr Color kShade{0, 0, 0, 70};
    constexpr Color kBand{0, 0, 0, 160};
    const Size window = windowSize();

    trace(__func__);
    addChild(ColorLayer::create(kShade));
    fightLayer = place(Layer::create(), {.order = kFightOrder});
    // loadRound empties fightLayer of everything but Layouts, so the band stays because it is one.
    // It is 642 high and starts 1 below the lower bar's line, so it reaches 1 past both lines.
    auto* band = fightLayer->place(Layout::create({window.width, 2 * kBarOffset + 2}), {.at = {0, bottomBarY() - 1}});
    band->setBackgroundColor(kBand);
    for (const float y : {topBarY(), bottomBarY()})
        place(Sprite::create("replay/qtvres/fight_all_gold.png"), {.at = {window.width / 2, y}, .order = kFightOrder});
    showButtons(kFightOrder);
}

void ReplayLayer4::loadCards()
{
    trace(__func__);
    for (Side* side : {&left, &right}) {
        side->cardsLayer = fightLayer->place(Layer::create());
        addCardsToLayer(*side);
        side->teamLabel = fadeInOn(*fightLayer, Label::create(teamName(*side), font::trebuchet(28)),
                                   {.at = {side->fromEdge(20), topBarY() + 16}, .anchor = side->outerAnchor(0)}, 0.3f);
    }
    vsSprite = fadeInOn(*fightLayer, spriteOrBlank("replay/qtvres/vs.png"), {.at = windowSize().centre()}, 0.6f);

    // The wait allows one interval per member of the larger team and one more. Ten members give
    // 2.2 seconds, and the icon in position 10 has finished growing after 1.8 + 0.3.
    const auto members = static_cast<float>(std::max(repInfo->team1Members.size(), repInfo->team2Members.size()));
    scheduleOnce(&ReplayLayer4::startFightAnimation1, paced((members + 1) * kPopInterval));
}

// An empty position takes no row, and only a sixth player opens the outer column.
void ReplayLayer4::addCardsToLayer(const Side& side)
{
    constexpr int kPositions = 10;
    constexpr int kFirstSubstitute = 6;
    constexpr float kPitch = 118;
    const Vec2 first{side.team1 ? 230 : 410, topBarY() - 70};

    trace(__func__);
    Vec2 at = first;
    for (int position = 1; position <= kPositions; ++position) {
        BaseIcon* icon = ItemHandle::buildIconFromRoleCard(repInfo->getMemberByPos(position, side.team1));
        if (!icon)
            continue;
        // The column moves outwards by one pitch, from 230 to 112 on the left and from 410 to 528
        // on the right, and starts again at the top row.
        if (position == kFirstSubstitute)
            at = first + Vec2{side.outward() * kPitch, 0};
        side.cardsLayer->place(icon, {.at = at, .scale = 0});
        // The delay counts positions and not rows, so an empty position leaves a beat without an
        // icon: position 4 starts after 0.6 seconds in either case.
        icon->run(paced(sequence(delay(kPopInterval * static_cast<float>(position - 1)), scaleTo(0.3f, 1))));
        at.y -= kPitch;
    }
}

// Moves the line-up away without removing it. loadRound does that, and cardsLayer, teamLabel and
// vsSprite must not be used afterwards.
void ReplayLayer4::startFightAnimation1()
{
    // Already paced, so the actions below take it as it is; pacing them again would apply the pace
    // twice.
    const float seconds = paced(0.4f);

    trace(__func__);
    for (const Side* side : {&left, &right}) {
        side->cardsLayer->run(moveBy(seconds, {320 * side->outward(), 0}));
        side->teamLabel->run(fadeOut(seconds));
    }
    vsSprite->run(sequence(scaleTo(seconds, 0), call({this, &ReplayLayer4::startFightAnimation2})));
}

void ReplayLayer4::startFightAnimation2()
{
    trace(__func__);
    auto* badge = fightLayer->place(spriteOrBlank("replay/qtvres/fight_all_fight-start.png"),
                                    {.at = windowSize().centre(), .scale = 0});
    badge->run(paced(sequence(ease(Ease::BounceOut, scaleTo(0.4f, 1)), delay(0.5f), scaleTo(0.4f, 2), fadeOut(0.4f),
                              call({this, &ReplayLayer4::initFightCommontLayer}))));
}

// These stay for the whole fight, so they are not fightLayer's.
void ReplayLayer4::initFightCommontLayer()
{
    constexpr float kFadeSeconds = 0.5f;
    const Size window = windowSize();
    const Vec2 sliderAt{window.width / 2, bottomBarY() + 64};
    const float totalsY = sliderAt.y + 30;

    trace(__func__);
    showSlider(sliderAt, kScoreOrder);
    fadeInOn(*this, spriteOrBlank("replay/qtvres/vs_2.png"),
             {.at = {sliderAt.x, totalsY}, .anchor = Anchor::Bottom, .order = kScoreOrder}, kFadeSeconds);
    for (Side* side : {&left, &right}) {
        // Anchored on the edge that faces the middle, so a total grows outwards as it gains
        // digits.
        const Vec2 inner = side->team1 ? Anchor::BottomRight : Anchor::BottomLeft;
        // The text must start as a number, since the counter reads it back to find how much is
        // missing.
        side->totalLabel =
            fadeInOn(*this, CharMapLabel::create("0", "replay/qtvres/numeric_4.png", {32, 48}),
                     {.at = {side->fromMiddle(50), totalsY}, .anchor = inner, .order = kScoreOrder}, kFadeSeconds);
        fadeInOn(*this, Label::create(teamName(*side), font::trebuchet(28)),
                 {.at = {side->fromEdge(10), window.height - 10}, .anchor = side->outerAnchor(1), .order = kFightOrder},
                 kFadeSeconds);
    }
    loadRound();
}

int ReplayLayer4::leadOf(const Side& side) const
{
    const Result2& result = repInfo->result;
    return side.team1 ? saturatedDifference(result.win, result.lose) : saturatedDifference(result.lose, result.win);
}

// The pieces read from left to right on both sides. The half waits beyond its edge of the window.
Layer* ReplayLayer4::addBannerHalf(const Side& side, float top, const std::vector<Node*>& pieces)
{
    constexpr float kMargin = 60;

    float x = side.fromEdge(kMargin);
    // For team 2 the widths are taken off first, so that the last piece ends at the margin. In a
    // window 640 wide, pieces of 100, 40 and 60 stand at 380, 480 and 520 and end at 580.
    if (!side.team1)
        for (const Node* piece : pieces)
            x -= piece->getWidth();

    // Offset by a whole window width, so moving the half to {} brings the pieces to the places
    // worked out here.
    auto* half = fightLayer->place(Layer::create(), {.at = {side.outward() * windowSize().width, 0}});
    for (Node* piece : pieces)
        x += half->place(piece, {.at = {x, top}, .anchor = Anchor::TopLeft})->getWidth();
    return half;
}

// loadRound comes here when no rounds are left. Both halves slide for the same time, and the right
// one carries the chain on.
void ReplayLayer4::calculateResult()
{
    const auto addWins = [this](const Side& side, int wins) {
        return addBannerHalf(side, windowSize().height / 2 + 70, {bannerWord(1), bannerFigure(wins), bannerWord(2)});
    };

    trace(__func__);
    const Action slideIn = paced(moveTo(kBannerSeconds, {}));
    addWins(left, repInfo->result.win)->run(slideIn);
    addWins(right, repInfo->result.lose)
        ->run(sequence(slideIn, delay(paced(kBannerPause)), call({this, &ReplayLayer4::calculateResultAnimation1})));
}

void ReplayLayer4::calculateResultAnimation1()
{
    const auto addBonus = [this](const Side& side) {
        // Ten for each round of lead: a lead of 3 shows 30, while a draw or a deficit shows
        // bannerWord(5) alone. The product is taken in 64 bits, so a huge lead is cut to the int
        // range and does not overflow.
        const int percent = saturate(std::int64_t{10} * leadOf(side));
        return addBannerHalf(side, windowSize().height / 2 - 70,
                             percent > 0 ? std::vector{bannerWord(4), bannerFigure(percent), bannerWord(3)}
                                         : std::vector{bannerWord(5)});
    };

    trace(__func__);
    log("leftWinCount=%d,rightWinCount=%d", repInfo->result.win, repInfo->result.lose);
    const Action slideIn = moveTo(kBannerSeconds, {});
    addBonus(left)->run(slideIn);
    addBonus(right)->run(
        paced(sequence(slideIn, delay(kBannerPause), call({this, &ReplayLayer4::calculateResultAnimation2}))));
}

void ReplayLayer4::calculateResultAnimation2()
{
    trace(__func__);
    for (Side* side : {&left, &right}) {
        const int finalScore = side->team1 ? repInfo->result.score1 : repInfo->result.score2;
        // The side ahead in rounds counts on to its recorded score, and after a draw neither does.
        // With 1000 shown and 1300 recorded it gains 300. The label can be read for this because
        // cardfightEndAnimation has written the full total into it.
        if (leadOf(*side) > 0)
            updateBottomFightValueAnimation(*side, saturatedDifference(finalScore, toInt(side->totalLabel->getText())));
    }
    scheduleOnce(&ReplayLayer4::allFightDidFinish, paced(2));
}
