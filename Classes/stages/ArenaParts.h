// What the arena, its rankings, its rules and the players' profiles have in common.
#pragma once

#include "Classes/stages/StageParts.h"
#include "Classes/widgets/IconParts.h"

namespace arena {

inline constexpr char kAttackIcon[] = "ladder/att.png";
inline constexpr char kDefenceIcon[] = "ladder/def.png";
inline constexpr char kVacantFace[] = "ranklist/empty.png";

/// The face of a player: the own profile, a ranked player or another player's summary.
template <class Player>
BaseIcon* avatar(const Player& player)
{
    BaseIcon* icon = BaseIcon::create();
    icon->setQuality(player.face_quality);
    icon->setStar(player.star);
    icon->setRoleLevel(player.role_level);
    icon->setIcon(icon::portraitPath(player.face));
    return icon;
}

/// The level's picture or, where there is none, its name in digits.
engine::Node* vipBadge(int level, float pictureScale, float textScale = 14.f / 13);

/// Adds the icon with its left edge at `at`, and the value after it.
void addValue(engine::Node& parent, const char* icon, engine::Vec2 at, int value, const engine::TextStyle& style);

/// Adds the title strip, the backdrop and the list that the rankings and the rules are shown in.
engine::ListView* addListPage(engine::Node& screen, std::string titlePicture);
/// The line along the row's lower edge.
void addSeparator(engine::Node& row);

} // namespace arena
