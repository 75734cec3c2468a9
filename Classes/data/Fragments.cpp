/*
 * Keeps one constant table of the fragment kinds, which ties an item code to its profile key, its
 * counter, its name and its cost. Callers walk the table through fragmentKinds or pick one row
 * with findFragment, then ask that row for its text or icon. The rows are static, so pointers and
 * spans to them stay valid.
 */
#include "Classes/data/Fragments.h"

#include "Classes/data/Quality.h"
#include "engine/base/Strings.h"

#include <algorithm>

using namespace engine;

namespace {

using namespace quality;
using enum CardKind;

// The row order is what callers of fragmentKinds see, so moving a row changes the order in which
// gains are listed.
constexpr FragmentKind kKinds[] = {
    {ItemCode::GeneralShirtFragment, Shirt, kBlue, 30, "普通球衣碎片", "general_jacket_fragment",
     &SelfInfo::general_jacket_fragment},
    {ItemCode::GeneralShortsFragment, Shorts, kBlue, 30, "普通球裤碎片", "general_pants_fragment",
     &SelfInfo::general_pants_fragment},
    {ItemCode::PurpleShirtFragment, Shirt, kPurple, 45, "紫色球衣碎片", "purple_jacket_fragment",
     &SelfInfo::purple_jacket_fragment},
    {ItemCode::PurpleShortsFragment, Shorts, kPurple, 45, "紫色球裤碎片", "purple_pants_fragment",
     &SelfInfo::purple_pants_fragment},
    {ItemCode::OrangeShirtFragment, Shirt, kOrange, 60, "橙色球衣碎片", "orange_jacket_fragment",
     &SelfInfo::orange_jacket_fragment},
    {ItemCode::OrangeShortsFragment, Shorts, kOrange, 60, "橙色球裤碎片", "orange_pants_fragment",
     &SelfInfo::orange_pants_fragment},
    {ItemCode::GreenRoleFragment, Role, kGreen, 20, "绿色球员碎片", "green_role_card_fragment",
     &SelfInfo::green_role_card_fragment},
    {ItemCode::BlueRoleFragment, Role, kBlue, 30, "蓝色球员碎片", "blue_role_card_fragment",
     &SelfInfo::blue_role_card_fragment},
    {ItemCode::PurpleRoleFragment, Role, kPurple, 40, "紫色球员碎片", "purple_role_card_fragment",
     &SelfInfo::purple_role_card_fragment},
    {ItemCode::OrangeRoleFragment, Role, kOrange, 50, "橙色球员碎片", "orange_role_card_fragment",
     &SelfInfo::orange_role_card_fragment},
};

} // namespace

std::string FragmentKind::formatCount(int count) const
{
    return format("%d个%s", count, name);
}

const char* FragmentKind::iconPath() const
{
    constexpr const char* kByCardKind[] = {"icon/middle/role.png", "icon/middle/shirt.png", "icon/middle/short.png"};
    // The card kind's numeric value is the index, so the paths must stay in the order of the
    // CardKind values.
    return kByCardKind[static_cast<int>(card)];
}

std::span<const FragmentKind> fragmentKinds()
{
    return kKinds;
}

const FragmentKind* findFragment(ItemCode code)
{
    // The search returns the end of the table when no row has the code, and that must become null
    // before a caller dereferences it.
    const FragmentKind* found = std::ranges::find(kKinds, code, &FragmentKind::code);
    return found == std::end(kKinds) ? nullptr : found;
}
