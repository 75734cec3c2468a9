/*
 * Turns an item, or its packed text, into a square icon. Both overloads of loadNodeFrom() and the
 * builder for match players end in show(), which picks picture, quality and caption by the item's
 * type. Simple kinds get a fixed picture; cards, shoes and materials have helpers that derive
 * theirs from the item's own fields. A type without a branch leaves the icon as it was created.
 */
#include "Classes/data/ItemHandle.h"

#include "Classes/core/CommonUtil.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Fragments.h"
#include "Classes/data/Quality.h"
#include "Classes/data/Replay.h"
#include "Classes/widgets/BaseIcon.h"
#include "Classes/widgets/IconParts.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr char kIconSheet[] = "draw/icon/icons.plist";

// A name that came with the item wins; without one the text is built from type and count, so 20
// arena points read "20点竞技场积分".
std::string captionOf(const ItemType& item)
{
    return item.name.empty() ? item.formatString() : item.name;
}

void dress(BaseIcon& icon, int quality, const std::string& name, const std::string& picture)
{
    icon.setQuality(quality);
    icon.setName(name);
    icon.setIcon(picture);
}

void showPlayer(BaseIcon& icon, const ItemType& item)
{
    // The placeholder stays when the portrait is missing.
    dress(icon, item.quality, item.name, "home/testIcon.png");
    icon.setIcon(icon::portraitPath(item.picture));
    icon.setStar(item.star);
}

/// The team's picture, and over it the variant's own when the code names one.
void showClothes(BaseIcon& icon, const ItemType& item, const char* folder, const char* placeholder)
{
    const auto spriteOf = [&](const std::string& code) {
        return Sprite::createWithFrame(format("%s/%s.png", folder, code.c_str()));
    };
    // The sheet must be loaded before spriteOf looks up its frames by name.
    frames::addSheet(kIconSheet);
    icon.setQuality(item.quality);
    icon.setName(item.name);

    const std::string team = CommonUtil::getTeamString(item.picture);
    Sprite* teamPicture = spriteOf(team);
    // A null sprite means that there is no frame for the team, and the placeholder file takes its
    // place.
    icon.setIconBySprite(teamPicture ? teamPicture : Sprite::create(placeholder));
    // A code equal to its team names no variant, and a variant without a frame is skipped; either
    // way the team's picture stands alone. The variant goes on after that picture, centred on the
    // icon.
    if (Sprite* variant = item.picture != team ? spriteOf(item.picture) : nullptr) {
        const Size size = icon.getContentSize();
        icon.place(variant, {.at = {size.width / 2, size.height / 2}});
    }
    icon.setStar(item.star);
}

void showShoes(BaseIcon& icon, const ItemType& item)
{
    frames::addSheet(kIconSheet);
    // For shoes the grade travels in level, so the quality is derived from it and item.quality is
    // ignored.
    icon.setQuality(quality::ofShoeGrade(item.level));
    icon.setName(item.name);
    if (const Shoes* shoes = DataCenter::getInstance()->getShoesById(item.id))
        icon.setIconBySprite(Sprite::createWithFrame("shoes/" + shoes->pictureCode() + ".png"));
    else
        icon.setIcon("home/testShoes.png");
}

void showMaterial(BaseIcon& icon, const ItemType& item)
{
    // The table supplies name and picture, not the item: id 2 gives 纤维 with "icon/middle/xw.png".
    // An id outside 1 to 3 leaves the icon undressed.
    if (const MaterialKind* material = findMaterial(item.id))
        dress(icon, quality::kBlue, material->name, format("icon/middle/%s.png", material->code));
}

void show(BaseIcon& icon, const ItemType& item)
{
    using namespace quality;
    // Fragments are looked up first because the switch below has no case for their codes.
    if (const FragmentKind* fragment = findFragment(item.type))
        return dress(icon, fragment->quality, captionOf(item), fragment->iconPath());

    switch (item.type) {
    // The count follows the word here: 500 coins read "银币500", where formatString() gives "500银币".
    case ItemCode::Coin: return dress(icon, kBlue, format("银币%d", item.count), "rankrule/coin.png");
    case ItemCode::Diamond: return dress(icon, kPurple, format("钻石%d", item.count), "rankrule/diamond.png");
    case ItemCode::Power: return dress(icon, kPurple, format("体力%d", item.count), "home/powerIcon.png");
    case ItemCode::RoleCard: return showPlayer(icon, item);
    case ItemCode::ShirtCard: return showClothes(icon, item, "shirts", "home/testShirt.png");
    case ItemCode::ShortsCard: return showClothes(icon, item, "shorts", "home/testShort.png");
    case ItemCode::Shoes: return showShoes(icon, item);
    case ItemCode::ArenaPoints: return dress(icon, kBlue, captionOf(item), "icon/middle/point.png");
    case ItemCode::Formula: return dress(icon, kPurple, item.formatString(), "icon/middle/pf.png");
    case ItemCode::Props: return showMaterial(icon, item);
    case ItemCode::Box:
        return dress(icon, item.quality, item.name.empty() ? BoxItem::kPlainName : item.name, "package/boxIcon.png");
    default: return;
    }
}

} // namespace

BaseIcon* ItemHandle::loadNodeFrom(const ItemType& item)
{
    BaseIcon* icon = BaseIcon::create();
    show(*icon, item);
    return icon;
}

BaseIcon* ItemHandle::loadNodeFrom(std::string_view packed)
{
    return loadNodeFrom(ItemType::parse(packed));
}

BaseIcon* ItemHandle::buildIconFromRoleCard(const Member* member)
{
    if (!member)
        return nullptr;
    // The designators must keep the order in which ItemType declares its fields, or this does not
    // compile. The name stays empty, which is what makes the icon nameless.
    return loadNodeFrom(ItemType{.type = ItemCode::RoleCard,
                                 .id = member->card_id,
                                 .level = member->card_level,
                                 .quality = member->card_quality,
                                 .picture = member->card_ico,
                                 .star = member->star});
}
