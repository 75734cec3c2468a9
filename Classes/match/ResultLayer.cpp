/*
 * Builds the result screen from the stored replay as the layer enters, and afterwards changes
 * nothing but the banner. The scores decide between won and lost once, in show, and that choice
 * sets the sound, the panel, the header and the banner. Header, rows and rewards are all placed in
 * the panel, so it has to exist before them, while the banner and its text lie on the layer
 * itself. The banner pointer is also the state of the screen: while it is set a tap clears the
 * banner, and once it is null a tap leaves.
 */
#include "Classes/match/ResultLayer.h"

#include "Classes/core/Core.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/widgets/BaseIcon.h"
#include "Classes/widgets/IconParts.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/PopIn.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

namespace {

// The star value of a match without a rating. Zero stars is still a rating: the caption appears
// with no star after it.
constexpr int kUnrated = -1;
constexpr int kBannerOrder = 1;
constexpr float kRewardsY = 44;
constexpr char kDiamond[] = "home/diamond.png";

/// For a node anchored on its left. Its scale does not count.
float rightEdge(const Node& node)
{
    return node.getPosition().x + node.getWidth();
}

} // namespace

void ResultLayer::onEnter()
{
    Layer::onEnter();
    listenToTouches({.ended = {this, &ResultLayer::onTap}});
    show();
}

void ResultLayer::show()
{
    constexpr Color kDimming{0, 0, 0, 150};
    const bool won = replay->result.score1IsMore();

    CommonUtil::playEffect(won ? "sound/win.mp3" : "sound/lose.mp3");
    addChild(ColorLayer::create(kDimming));
    // The shades of the won and the lost panels, which the rows' dark words are laid on.
    constexpr Color kIceShade{220, 235, 250};
    panel = page::addGround(*this, won ? "result/image1.png" : "result/image10.png",
                            won ? page::kCreamShade : kIceShade, {.at = windowSize().centre()});
    showHeader(won);
    showRows();
    showRewards();
    popIn(*panel);
    if (won)
        showWinBanner();
    else
        showLoseBanner();
}

void ResultLayer::showHeader(bool won)
{
    auto* header = panel->place(spriteOrBlank(won ? "result/image5.png" : "result/image11.png"),
                                {.at = {panel->getWidth() / 2, 852}});
    showScore(*header);
    if (replay->result.star != kUnrated)
        showRating(*header);

    if (replay->reward.diamond != 0) {
        const float y = header->getHeight() / 2;
        auto* icon = header->place(spriteOrBlank(kDiamond), {.at = {470, y}, .anchor = Anchor::Left, .scale = 0.85f});
        // rightEdge counts the icon's full width though it is drawn at 0.85, so 4 is taken off. A
        // 40 wide icon at 470 is drawn up to 504, rightEdge says 510, and the number starts at
        // 506.
        header->place(Label::create(std::to_string(replay->reward.diamond), font::trebuchet(22)),
                      {.at = {rightEdge(*icon) - 4, y}, .anchor = Anchor::Left});
    }
}

void ResultLayer::showScore(Node& header)
{
    constexpr float kScale = 12.0f / 13;
    const Result2& result = replay->result;
    // The rating fills the header from x 222 on, so the score keeps left at 108 beside it and
    // moves to 268 without it. Both numbers are anchored towards the colon and grow away from it,
    // however many digits they have.
    const Vec2 colon{result.star == kUnrated ? 108 + 160 : 108, header.getHeight() / 2 + 2};

    header.place(Label::create(":", font::trebuchet(24)), {.at = colon});
    header.place(BitmapLabel::create(font::kNumbers, std::to_string(result.score1)),
                 {.at = colon + Vec2{-4, -2}, .anchor = Anchor::Right, .scale = kScale});
    header.place(BitmapLabel::create(font::kNumbers, std::to_string(result.score2)),
                 {.at = colon + Vec2{4, -2}, .anchor = Anchor::Left, .scale = kScale});
}

void ResultLayer::showRating(Node& header)
{
    const float y = header.getHeight() / 2;
    header.place(Label::create("战斗评分:", font::trebuchet(24)), {.at = {222, y}, .anchor = Anchor::Left});
    // The cap keeps a larger star value from running on along the header. Stars are 34 apart, so
    // the third stands at 418.
    for (int star = 0; star < std::min(replay->result.star, icon::kMostStars); ++star)
        header.place(Sprite::create("result/image6.png"), {.at = {350 + 34 * star, y}, .anchor = Anchor::Left});
}

void ResultLayer::showRows()
{
    constexpr int kPositions = 10;

    for (int position = 1; position <= kPositions; ++position) {
        // Position 1 is at y 770 and position 10 at 140, which leaves the bottom of the panel to
        // the rewards line.
        const auto y = static_cast<float>(770 - 70 * (position - 1));
        const Member* own = replay->getMemberByPos(position, true);
        const Member* rival = replay->getMemberByPos(position, false);
        if (own)
            showMember(*own, true, y);
        // Either place may be empty. One player is enough for the mark between them, and a
        // position with nobody leaves its row blank.
        if (own || rival)
            panel->place(Sprite::create("result/vs.png"), {.at = {panel->getWidth() / 2, y}});
        if (rival)
            showMember(*rival, false, y);
    }
}

// From the panel's edge inwards: his face, his points, and a mark for each skill that he fired.
void ResultLayer::showMember(const Member& member, bool team1, float y)
{
    constexpr Color kOwnColor{163, 0, 0};
    constexpr Color kRivalColor{30, 30, 30};
    const float inward = team1 ? 1 : -1;

    auto* icon = panel->place(ItemHandle::buildIconFromRoleCard(&member),
                              {.at = {team1 ? 76 : panel->getWidth() - 78, y}, .scale = 0.55f});
    // A player who fought no duel counts as not having won, so he is gray too.
    if (!isMemberWin(member, team1))
        CommonUtil::grayIcon(icon);

    auto* points = Label::create(std::to_string(member.scoreTotal), font::verdana(32, team1 ? kOwnColor : kRivalColor));
    panel->place(points, {.at = {team1 ? 110 : 500, y}, .anchor = team1 ? Anchor::Left : Anchor::Right});

    // Marks start 24 beyond the inner end of the points and step towards the middle. With points
    // 60 wide, team 1 starts at 110 + 60 + 24 = 194 and team 2 at 500 - 60 - 24 = 416.
    float x = points->getPosition().x + inward * (points->getWidth() + 24);
    for (int skill = 0; skill < member.skillCount; ++skill)
        x += inward * (panel->place(spriteOrBlank("result/skill.png"), {.at = {x, y}})->getWidth() + 6);
}

bool ResultLayer::isMemberWin(const Member& member, bool team1) const
{
    // The first round with his position settles it, so a win in round 3 stands even if he loses in
    // round 8.
    for (const Round2* round : replay->rounds)
        if ((team1 ? round->member1Pos : round->member2Pos) == member.card_pos)
            return round->win == (team1 ? 1 : 2);
    return false;
}

void ResultLayer::showRewards()
{
    constexpr Color kCaptionColor{20, 20, 20};
    constexpr float kExtraScale = 0.8f;
    constexpr const char* kMaterials[]{"icon/tiny/ml.png", "icon/tiny/xw.png", "icon/tiny/qhy.png"};
    const Reward& reward = replay->reward;
    // Anything beyond experience and coins needs room, so this or a diamond reward moves the
    // caption from 148 to 88.
    const bool hasExtra = reward.points != 0 || reward.formula.fid != 0 || reward.props.pid != 0;

    auto* caption =
        panel->place(Label::create("奖励:", font::trebuchet(24, kCaptionColor)),
                     {.at = {hasExtra || reward.diamond != 0 ? 88 : 148, kRewardsY}, .anchor = Anchor::Left});
    // Each call returns where its count ends and the next starts from there, so longer numbers
    // push the rest to the right.
    const float expEnd = addReward(rightEdge(*caption) + 20, "instance/exp.png", reward.exp, 1);
    const float coinsEnd = addReward(expEnd + 30, "home/coin.png", reward.coin, 1);

    // No match pays more than one of these three, so they share a place.
    const float extraX = coinsEnd + 30;
    if (reward.points != 0)
        addReward(extraX, "home/point.png", reward.points, kExtraScale);
    if (reward.formula.fid != 0)
        addReward(extraX, "icon/tiny/pf.png", reward.formula.num, kExtraScale);
    // Ids count from 1 and the table from 0, so id 1 takes the first picture. An id outside the
    // table draws nothing.
    if (reward.props.pid >= 1 && reward.props.pid <= std::ssize(kMaterials))
        addReward(extraX, kMaterials[reward.props.pid - 1], reward.props.num, kExtraScale);

    // Diamonds move 130 past the coins when the shared place is taken, and otherwise use it
    // themselves: with the coins ending at 400, that is 530 or 430.
    if (reward.diamond != 0)
        addReward(hasExtra ? coinsEnd + 130 : extraX, kDiamond, reward.diamond, kExtraScale, 0);
}

// With x 200, a picture 40 wide and a gap of 4, the count starts at 244; if it is 36 wide, 280 is
// returned. The picture's scale does not enter into this.
float ResultLayer::addReward(float x, const char* picture, int count, float scale, float gap)
{
    auto* icon = panel->place(spriteOrBlank(picture), {.at = {x, kRewardsY}, .anchor = Anchor::Left, .scale = scale});
    return rightEdge(*panel->place(Label::create(std::to_string(count), font::verdana(24)),
                                   {.at = {rightEdge(*icon) + gap, kRewardsY}, .anchor = Anchor::Left}));
}

void ResultLayer::addBanner(float y, float height, const char* text)
{
    const float width = windowSize().width;
    banner = place(Layout::create({width, height}), {.at = {0, y}, .order = kBannerOrder});
    // The text is a child of the layer, not of the banner, so the banner's clipping does not cut
    // it while it drops from 1200 to 300. For the same reason onTap has to remove it separately.
    bannerText = place(spriteOrBlank(text), {.at = {width / 2, 1200}, .order = kBannerOrder});
    bannerText->run(ease(Ease::BounceOut, moveBy(0.8f, {0, -900})));
}

void ResultLayer::showWinBanner()
{
    addBanner(400, 500, "result/sl_text.png");
    // Cuts the turning background off at the edges of the band.
    banner->setClipping(true);
    banner->place(spriteOrBlank("result/sl_bg.png"), {.at = banner->getCentre()})->run(forever(rotateBy(3, 360)));
    banner->place(Sprite::create("result/sl_ren.png"), {.at = banner->getCentre()});
}

void ResultLayer::showLoseBanner()
{
    addBanner(380, 530, "result/sb_text.png");
    banner->setBackgroundColor(kBlack);
    auto* light = banner->place(spriteOrBlank("result/sb_light.png"), {.at = {400, 240}});
    // Placed after the light and with the same box, so that it hides the light completely at
    // first.
    lightCover = banner->place(Layout::create(light->getContentSize()), {.at = light->getBoundingBox().origin});
    lightCover->setBackgroundColor(kBlack);
    loseFigure = banner->place(spriteOrBlank("result/sb_ren1.png"), {.at = {410, banner->getHeight() / 2}});
    // An interval of 0 calls changeRect on every frame.
    schedule(&ResultLayer::changeRect, 0);
}

void ResultLayer::changeRect()
{
    constexpr float kStep = 60;

    // A cover 200 high goes to 140, 80 and 20 on three calls. The fourth finds less than a step
    // left and finishes, so the height never turns negative.
    if (lightCover->getHeight() >= kStep) {
        lightCover->setContentSize({lightCover->getWidth(), lightCover->getHeight() - kStep});
        return;
    }
    // The last step happens once: it empties the cover, swaps the figure's picture now that the
    // light is in full view, and stops the timer.
    lightCover->setContentSize({});
    changeColor();
    unschedule(&ResultLayer::changeRect);
}

void ResultLayer::changeColor()
{
    loseFigure->setPicture("result/sb_ren2.png");
}

void ResultLayer::onTap()
{
    if (banner) {
        // The timer has to stop first, because changeRect works on the cover and the figure, which
        // go away with the banner.
        unschedule(&ResultLayer::changeRect);
        // Clearing the pointer is what makes the next tap leave the screen.
        std::exchange(banner, nullptr)->removeFromParent();
        std::exchange(bannerText, nullptr)->removeFromParent();
        return;
    }
    // A reveal that waits for older answers still comes before the level-up popup.
    rewards::reveal(replay->grant.get(), 0, [] { rewards::showLevelUp(); });
    // Comes last, since removal can destroy this layer and its hold on the replay. The callback
    // above captures nothing, so it may run later than that.
    removeFromParent();
}
