// CommonUtil's pictures, grey shading and small animations.
#include "Classes/core/AnimateUtil.h"
#include "Classes/core/CommonUtil.h"
#include "Classes/core/Fonts.h"
#include "Classes/widgets/RedDot.h"
#include "engine/Engine.h"

#include <algorithm>

using namespace engine;

namespace {

std::string cardPicture(const char* folder, int id)
{
    return format("draw/%s/%d.png", folder, id);
}

// Lays the numbered picture over the centre of the base picture: folder "cards", id 12 and number
// 3 put draw/cards/12_3.png on draw/cards/12.png. A base that could not be made is returned as
// null, without an overlay.
template <class T>
T* withOverlay(T* picture, const char* folder, int id, int number, int tag = kNoTag)
{
    if (picture)
        picture->place(Sprite::create(format("draw/%s/%d_%d.png", folder, id, number)),
                       {.at = picture->getCentre(), .tag = tag});
    return picture;
}

// Builds the icon from up to two frames. The code "ab_7" gives the frame "ab" with the frame
// "ab_7" laid over it, while "ab" is its own team and gets no second layer.
Sprite* buildClothesIcon(std::string_view code, const char* folder, std::string_view placeholder)
{
    const auto spriteOf = [folder](const std::string& name) {
        return Sprite::createWithFrame(format("%s/%s.png", folder, name.c_str()));
    };

    // The sheet has to be loaded before spriteOf can find frames by name.
    frames::addSheet("draw/icon/icons.plist");
    const std::string team = CommonUtil::getTeamString(code);
    if (team.empty())
        return nullptr;

    Sprite* icon = spriteOf(team);
    // The placeholder is a picture file rather than a frame of the sheet, and it gets no overlay.
    if (!icon)
        return Sprite::create(placeholder);
    if (team != code)
        icon->place(spriteOf(std::string(code)), {.at = icon->getCentre()});
    return icon;
}

} // namespace

Sprite* CommonUtil::buildCountIcon(int count)
{
    constexpr int kLargestShown = 99;

    Sprite* badge = redBadge("home/notice1.png");
    badge->place(Label::create(std::to_string(std::min(count, kLargestShown)), font::verdana(22)),
                 {.at = badge->getCentre()});
    return badge;
}

std::string CommonUtil::getTeamString(std::string_view code)
{
    // Without an underscore, find returns npos and substr takes the whole code. A code that begins
    // with an underscore gives an empty team, for which buildClothesIcon returns null.
    return std::string(code.substr(0, code.find('_')));
}

ImageView* CommonUtil::buildWholeImage(int id, int number)
{
    return withOverlay(ImageView::create(cardPicture("cards", id)), "cards", id, number);
}

Sprite* CommonUtil::buildWhole(int id, int number)
{
    // Of the three card builders just this one tags its overlay, so that the overlay can be found
    // again on the picture.
    return withOverlay(Sprite::create(cardPicture("cards", id)), "cards", id, number, kWholeOverlayTag);
}

Sprite* CommonUtil::buildHalf(int id, int number)
{
    return withOverlay(Sprite::create(cardPicture("heads", id)), "heads", id, number);
}

Sprite* CommonUtil::buildShirtIcon(std::string_view code)
{
    return buildClothesIcon(code, "shirts", "home/testShirt.png");
}

Sprite* CommonUtil::buildShortIcon(std::string_view code)
{
    return buildClothesIcon(code, "shorts", "home/testShort.png");
}

void CommonUtil::graySprite(Sprite* sprite)
{
    if (sprite)
        sprite->setShader(Shader::load("gray.vsh", "gray.fsh"));
}

void CommonUtil::grayIcon(ImageView* icon)
{
    if (!icon)
        return;
    for (Sprite* child : icon->getChildrenOf<Sprite>())
        graySprite(child);
    graySprite(icon->getSprite());
}

void CommonUtil::addRunningStarOnNode(Node* node, int margin)
{
    constexpr float kSecondsAcross = 1.2f;

    // The inset applies to each side: a node of 100 by 60 with margin 10 gives a track of 80 by 40
    // that starts at (10, 10).
    const Rect track{{margin, margin}, {node->getWidth() - 2 * margin, node->getHeight() - 2 * margin}};
    auto* star = node->place(Sprite::create("animation/star.png"), {.at = track.origin, .tag = kRunningStarTag});
    if (!star)
        return;

    // Runs beside the movement below as an action of its own, so the star spins without a break
    // while it travels.
    star->run(forever(rotateBy(0.03f, 30)));
    // A node no larger than twice the margin leaves no track. The star then spins in place, and
    // the division by the width below is never reached with zero.
    if (track.isEmpty())
        return;
    // Scales the time by the side's length so that the speed is the same all round: a track of 80
    // by 40 takes 1.2 seconds across and 0.6 up.
    const float secondsUp = kSecondsAcross * track.size.height / track.size.width;
    star->run(forever(
        sequence(moveTo(secondsUp, {track.left(), track.top()}), moveTo(kSecondsAcross, {track.right(), track.top()}),
                 moveTo(secondsUp, {track.right(), track.bottom()}), moveTo(kSecondsAcross, track.origin))));
}

void CommonUtil::addRoundAnimateOnNode(Node* node)
{
    // Created without a picture, because the looping animation supplies the frames.
    auto* ring = node->place(Sprite::create(), {.at = node->getCentre(), .order = 2});
    ring->run(forever(AnimateUtil::actionWith("team/around.plist", 0.08f)));
}
