/*
 * Dresses the icon on entry with a frame of random quality, the placeholder, a fixed level and
 * random stars, and keeps the check mark that it adds.
 */
#include "Classes/legacy/PrototypeIcon.h"

#include "Classes/core/Core.h"
#include "Classes/data/Quality.h"
#include "Classes/widgets/IconParts.h"

using namespace engine;

void PrototypeIcon::onEnter()
{
    constexpr int kLevel = 15;
    constexpr int kMostStars = 3;
    constexpr float kRowOffset = 32;

    ImageView::onEnter();
    setPicture(icon::plainFramePicture(quality::kGreen + random::below(quality::kOrange)));
    place(ImageView::create("home/testIcon.png"), {.at = getCentre(), .order = icon::kInsideOrder});
    place(Label::create(format("LV:%d", kLevel), font::trebuchet(26)), {.at = getCentre() + Vec2{0, kRowOffset}});
    // The + 1 lets kMostStars itself come up: 0 to 3 stars.
    icon::addStars(*this, random::below(kMostStars + 1), kRowOffset);
    checkMark = icon::addCheckMark(*this, 0);
}
