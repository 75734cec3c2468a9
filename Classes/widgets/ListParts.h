// What the lists of goods and offers have in common: the list itself, its section headings and the hint above it.
#pragma once

#include "engine/Engine.h"

namespace listParts {

inline constexpr engine::Color kInk{20, 20, 20};

/// A bouncing list of centred rows.
engine::ListView* createList(engine::Size size, float itemMargin);
/// The strip that a section's heading is written on, which keeps its picture's room without it.
engine::ImageView* createStrip();
engine::ImageView* createHeading(std::string title, const engine::TextStyle& style, float indent);

/// Fills a tab of the shop between its hint and the bottom bar.
engine::ScrollView* addTabArea(engine::Node& tab, float innerHeight);
/// The pulsing line at the top of a tab of the shop.
void addTabHint(engine::Node& tab, std::string text, int order = 0);

} // namespace listParts
