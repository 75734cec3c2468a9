// What the stage pages and the arena's screens have in common.
#pragma once

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/BaseIcon.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Row.h"

class Result2;

namespace stages {

inline constexpr engine::Color kInk{20, 20, 20};
inline constexpr engine::Color kGrey{60, 60, 60};
inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kStaminaBlue{8, 87, 152};
/// Of a popup, a detail screen or a profile, on the screen that hosts it.
inline constexpr int kPopupOrder = 5;

/// Only while somebody is signed in.
const SelfInfo& profile();

engine::Label* text(std::string words, float size, engine::Color color = engine::kWhite);
engine::Label* number(int value, float size, engine::Color color = engine::kWhite);
/// Empty when the picture is missing.
engine::Size pictureSize(std::string_view path);

/// A bouncing list as wide as the window, with centred rows, that stands on the main scene's bottom bar.
engine::ListView* addList(engine::Node& screen, float height, float itemMargin);
void addSpacer(engine::ListView& list, float height);
/// The percent, from 0 to 100, at which a list that can scroll by `range` has scrolled by `offset`.
float scrollPercent(float offset, float range);
/// How far a vertical list can scroll.
float scrollRange(engine::ListView& list);

/// Adds the frame with the portrait, which may be null, beneath it.
void addFramedPortrait(engine::Node& row, std::string_view frame, engine::Vec2 at, engine::Sprite* portrait);

/// Tells the analytics kit how the mission's match ended.
void reportMission(const std::string& mission, const Result2& result);

} // namespace stages
