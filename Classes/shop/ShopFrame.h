// The pieces that the shop's screens share: their title plates and frames, and the marks of the VIP levels.
#pragma once

#include "Classes/widgets/PageFrame.h"

namespace shop {

inline constexpr char kTitlePlate[] = "recharge/t.png";
/// The room that the plate takes, which is not its picture's height.
inline constexpr float kTitleRoom = 157;

inline constexpr ButtonPictures kCloseButton = page::kCloseButton;
inline constexpr engine::Color kInk{20, 20, 20};

/// The screen's ground, which covers the window and hides the screen beneath even without its picture.
engine::Sprite* addBackground(engine::Node& screen, int order = 0);
/// The height between the plate and the bottom bar. `lower` is what lies between the ticker and the plate.
float contentHeight(float lower = 0);
engine::Node* addTitlePlate(engine::Node& screen, float lower = 0);
/// The same with a button that removes the screen.
engine::Node* addClosablePlate(engine::Node& screen);
/// A title strip, a background, and the empty list that fills the rest.
engine::ListView* addListPage(engine::Node& screen, std::string title, std::string_view background);

/// The player's payments against those that the next VIP level takes. The parent must be on stage.
void addVipProgress(engine::Node& parent, std::string background, std::string fill, const engine::Placement& placement);
/// Such as "VIP 3": the level's picture or, when that is missing, the level in the number font.
engine::Node* buildVipMark(int level);
/// The ring of light that circles what the player should look at.
engine::Sprite* addRing(engine::Node& host, const engine::Placement& placement);

} // namespace shop
