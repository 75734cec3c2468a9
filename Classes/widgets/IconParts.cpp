/*
 * Builds the shared parts of the square icons. Some functions turn a quality into a picture path,
 * others create a portrait or clothes with a placeholder to fall back on, and the rest place a
 * part in a given icon, measured from its centre or edges. Rewards go into lists by way of slots
 * that build their icon on demand.
 */
#include "Classes/widgets/IconParts.h"

#include "Classes/core/CommonUtil.h"
#include "Classes/core/Fonts.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/Card.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/data/Quality.h"
#include "Classes/widgets/BaseIcon.h"
#include "engine/base/Strings.h"
#include "engine/ui/ListView.h"

using namespace engine;

namespace icon {
namespace {

constexpr float kStarGap = 2;

int shown(int quality)
{
    return quality::isValid(quality) ? quality : quality::kGreen;
}

} // namespace

std::string framePicture(int quality, bool withLevelBox)
{
    return format("icon/middle/%s%s.png", quality::frameCode(shown(quality)), withLevelBox ? "01" : "02");
}

const char* plainFramePicture(int quality)
{
    constexpr const char* kFrames[] = {"home/green.png", "home/blue.png", "home/purple.png", "home/orange.png"};
    // shown() keeps the index inside the table, which must stay in the order of the qualities:
    // green, 1, reads entry 0 and orange, 4, reads entry 3.
    return kFrames[shown(quality) - quality::kGreen];
}

std::string itemBackground(int quality)
{
    return format("icon/small/bg%d.png", shown(quality));
}

std::string playerBackground(int quality)
{
    // The players' backgrounds are numbered after the four for items: quality 1 gives bg5.png and
    // quality 4 gives bg8.png.
    return format("icon/small/bg%d.png", shown(quality) + 4);
}

std::string portraitPath(const std::string& pictureCode)
{
    return format("draw/cardIcon/%s.png", pictureCode.c_str());
}

Sprite* portrait(const std::string& pictureCode)
{
    Sprite* picture = Sprite::create(portraitPath(pictureCode));
    return picture ? picture : spriteOrBlank("home/testIcon.png");
}

Sprite* clothes(CardKind kind, const std::string& pictureCode)
{
    const bool shirt = kind == CardKind::Shirt;
    Sprite* picture = shirt ? CommonUtil::buildShirtIcon(pictureCode) : CommonUtil::buildShortIcon(pictureCode);
    return picture ? picture : spriteOrBlank(shirt ? "home/testShirt.png" : "home/testShort.png");
}

std::vector<Sprite*> addStars(Node& icon, int count, float belowCentre)
{
    // Only the upper end needs a limit; zero or a negative count skips the loop and gives an empty
    // row.
    count = std::min(count, kMostStars);
    std::vector<Sprite*> stars;
    for (int i = 0; i < count; ++i) {
        Sprite* star = Sprite::create("package/star.png");
        if (!star)
            break;
        const float pitch = star->getWidth() + kStarGap;
        // Centres the row, whose width has no gap after the last star. Three stars 20 wide have a
        // pitch of 22 and a width of 64, so their left edges lie at -32, -10 and 12 from the
        // icon's centre, and the last one ends at 32.
        const float left = i * pitch - (count * pitch - kStarGap) / 2;
        stars.push_back(icon.place(star, {.at = icon.getCentre() + Vec2{left, -belowCentre}, .anchor = Anchor::Left}));
    }
    return stars;
}

BitmapLabel* addLevel(Node& icon, int level, float rightOfCentre)
{
    return icon.place(BitmapLabel::create(font::kNumbers, std::to_string(level)),
                      {.at = icon.getCentre() + Vec2{rightOfCentre, 42}, .scale = 20 / 26.f});
}

Label* addName(Node& icon, std::string name, float fontSize)
{
    return icon.place(Label::create(std::move(name), font::trebuchet(fontSize, kNameColor)),
                      {.at = {icon.getWidth() / 2, -16}});
}

Sprite* addMark(Node& icon, std::string_view picture)
{
    return icon.place(Sprite::create(picture), {.at = icon.getCentre() + Vec2{18, -18}, .order = 2});
}

// Null when the badge's picture is missing; the number is then left out too, as it is placed
// inside the badge.
Sprite* addCountBadge(Node& icon, int count)
{
    Sprite* badge = icon.place(Sprite::create("icon/middle/shuliang.png"), {.at = {14, 92}});
    if (badge)
        badge->place(BitmapLabel::create(font::kNumbers, std::to_string(count)),
                     {.at = badge->getCentre() + Vec2{0, 2}});
    return badge;
}

Sprite* addCheckMark(Node& icon, int order)
{
    return icon.place(Sprite::create("package/check.png"),
                      {.at = {icon.getWidth(), 0}, .anchor = Anchor::BottomRight, .order = order, .hidden = true});
}

BaseIcon* prize(const std::string& packed)
{
    BaseIcon* icon = ItemHandle::loadNodeFrom(packed);
    if (icon->getQuality() >= quality::kPurple)
        CommonUtil::addRoundAnimateOnNode(icon);
    return icon;
}

void addWhenSeen(ListView& list, std::vector<std::string> packedItems,
                 const std::function<BaseIcon*(const std::string&)>& build, float scale)
{
    if (packedItems.empty())
        return;
    // The list lays out by unscaled sizes, so a slot has the icon's own room, and the icon its scale inside.
    const Size room = build(packedItems.front())->getContentSize();
    // The room has to be measured before this loop, which moves the strings out of the list one by
    // one.
    for (std::string& packed : packedItems) {
        Widget* slot = Widget::create();
        slot->setContentSize(room);
        // The slot builds its icon after this function has returned, and again when it comes back
        // into view. Its callback therefore owns the packed text and a copy of `build`; a
        // reference to either would dangle.
        slot->buildWhenSeen([slot, packed = std::move(packed), build,
                             scale] { slot->place(build(packed), {.at = slot->getCentre(), .scale = scale}); },
                            [] {});
        list.addItem(slot);
    }
}

void addPrizes(ListView& list, std::vector<std::string> packedItems, float scale)
{
    addWhenSeen(list, std::move(packedItems), prize, scale);
}

} // namespace icon
