// What the small square icons have in common: frames and backgrounds by quality, the star row and the portrait.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <functional>

enum class CardKind;
class BaseIcon;
namespace engine {
class ListView;
}

namespace icon {

inline constexpr char kSheet[] = "draw/icon/icons.plist";
inline constexpr engine::Color kNameColor{81, 0, 0};
/// Beneath the frame, which is the icon's own picture.
inline constexpr int kInsideOrder = -2;
/// Far more than any card has; it keeps a wild number from filling the memory.
inline constexpr int kMostStars = 10;

// A quality outside 1 to 4 is shown as green.
std::string framePicture(int quality, bool withLevelBox);
/// The frame of the album and the shop, which has no room for a level.
const char* plainFramePicture(int quality);
std::string itemBackground(int quality);
std::string playerBackground(int quality);

std::string portraitPath(const std::string& pictureCode);
/// The player's small picture, or the placeholder; an empty sprite when both are missing.
engine::Sprite* portrait(const std::string& pictureCode);
/// The same for a shirt or shorts.
engine::Sprite* clothes(CardKind kind, const std::string& pictureCode);

std::vector<engine::Sprite*> addStars(engine::Node& icon, int count, float belowCentre = 40);
/// The number in the frame's level box.
engine::BitmapLabel* addLevel(engine::Node& icon, int level, float rightOfCentre);
/// The name under the icon.
engine::Label* addName(engine::Node& icon, std::string name, float fontSize);
/// A mark such as "in the team" or "worn".
engine::Sprite* addMark(engine::Node& icon, std::string_view picture);
engine::Sprite* addCountBadge(engine::Node& icon, int count);
/// Hidden at first.
engine::Sprite* addCheckMark(engine::Node& icon, int order);

/// The icon of a packed item, with a ring of light when it is purple or orange.
BaseIcon* prize(const std::string& packed);
/// Adds an icon that `build` makes for each packed item to a list. A reward may hold any number of items, so each
/// icon waits in a slot of the first one's room until it comes near the list's window, and goes again, with its
/// actions, once scrolled far away.
void addWhenSeen(engine::ListView& list, std::vector<std::string> packedItems,
                 const std::function<BaseIcon*(const std::string&)>& build, float scale = 1);
/// The same with prize icons.
void addPrizes(engine::ListView& list, std::vector<std::string> packedItems, float scale = 1);

} // namespace icon
