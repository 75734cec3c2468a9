/*
 * Keeps two streaks falling by repeating a move and a jump back to its start. loadMovingLight1
 * creates them and fills the list that the other methods work on, so without it those do nothing.
 */
#include "Classes/legacy/MovingLights.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kRunSeconds = 0.3f;

void keepRunning(Sprite& streak, Vec2 start, Vec2 run, float seconds)
{
    constexpr int kRuns = 50;
    constexpr float kRate = 1;

    streak.setPosition(start);
    // Fifty runs of 0.3 seconds last 15 seconds, after which the streak rests at its start.
    streak.run(speedUp(kRate, repeat(sequence(moveBy(seconds, run), placeAt(start)), kRuns)));
}

} // namespace

void MovingLights::loadMovingLight1(Node& screen, Node& focusLayer, int order)
{
    const auto [width, height] = windowSize();
    focusLayer.place(Sprite::create("replay/bg1.png"), {.at = windowSize().centre()});

    streaks.clear();
    // Held by their lower ends, one streak starts just above the screen and the other at its lower
    // edge, so one comes in as the other leaves.
    for (const auto& [y, seconds] : {std::pair{height, kRunSeconds}, {0, kRunSeconds * timeScale}}) {
        if (auto* streak =
                screen.place(Sprite::create("replay/line1.png"), {.anchor = Anchor::Bottom, .order = order})) {
            keepRunning(*streak, {width / 2, y}, {0, -height}, seconds);
            streaks.push_back(streak);
        }
    }
}

void MovingLights::rotateMovingLight()
{
    constexpr float kTilt = -30;
    constexpr Vec2 kAlongTilt{0.5f, -0.866f};

    const auto [width, height] = windowSize();
    Vec2 start{width / 2, 1.5f * height};
    for (Sprite* streak : streaks) {
        // Otherwise the upright runs would go on along with the tilted ones.
        streak->stopAllActions();
        streak->setScaleY(2);
        streak->setAnchor(Anchor::Centre);
        streak->setRotation(kTilt);
        keepRunning(*streak, start, kAlongTilt * height, kRunSeconds * timeScale);
        start.y -= height;
    }
}

void MovingLights::resetMovingLight()
{
    for (Sprite* streak : streaks) {
        streak->setScale(1);
        streak->setRotation(0);
        streak->setFlippedY(false);
    }
}

void MovingLights::removeMovingLight()
{
    // This empties the list as well, so a second call removes nothing.
    for (Sprite* streak : std::exchange(streaks, {}))
        streak->removeFromParent();
}
