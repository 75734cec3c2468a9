/*
 * Turns a reward's type and id into a tile with a quality background, a picture and a front.
 * FragWidget and ItemWidget work out quality and picture when they enter the stage and hand them
 * to build(), so their data must be set before that.
 */
#include "Classes/widgets/RewardTiles.h"

#include "Classes/data/Fragments.h"
#include "Classes/data/ItemRecords.h"
#include "Classes/data/Quality.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

// A formula with id 14 is still blue and one with id 15 is purple. Types without a case, fragments
// among them, come out green.
int qualityOf(const GetItem& item)
{
    constexpr int kLastBlueFormula = 14;
    switch (item.type) {
    case ItemCode::Formula: return item.id > kLastBlueFormula ? quality::kPurple : quality::kBlue;
    case ItemCode::Props: return quality::kBlue;
    case ItemCode::Box: return quality::kPurple;
    default: return quality::kGreen;
    }
}

} // namespace

// Fragments are settled by type alone, before the id is looked at. The card's value indexes
// kFragments, so the array must follow the enum's order. An id can match a material although the
// item is of another type, hence the extra check for Props.
std::string RewardTile::pictureOf(ItemCode type, int id)
{
    constexpr const char* kFragments[] = {"icon/large/role.png", "icon/large/shirt.png", "icon/large/short.png"};
    if (const FragmentKind* fragment = findFragment(type))
        return kFragments[static_cast<int>(fragment->card)];
    if (const auto* material = findMaterial(id); material && type == ItemCode::Props)
        return format("icon/large/%s.png", material->code);
    if (type == ItemCode::Formula)
        return "icon/large/pf.png";
    return type == ItemCode::Box ? "icon/large/box.png" : "";
}

void RewardTile::build(int quality, const std::string& picture)
{
    setBackground(quality);
    place(Sprite::create(picture), {.at = getCentre()});
    addFront(quality, 0);
}

void FragWidget::init(ItemCode type, int count)
{
    fragType = type;
    fragCount = count;
}

void FragWidget::onEnter()
{
    RewardTile::onEnter();
    const FragmentKind* fragment = findFragment(fragType);
    // The id can be 0 because pictureOf() ignores it for fragments. A type that is no fragment
    // falls back to green.
    build(fragment ? fragment->quality : quality::kGreen, fragment ? pictureOf(fragType, 0) : "");
}

void ItemWidget::onEnter()
{
    RewardTile::onEnter();
    build(qualityOf(*item), findFragment(item->type) ? "" : pictureOf(item->type, item->id));
}
