#include "tests/support/Monkey.h"

#include "engine/Engine.h"
#include "engine/platform/TextInput.h"
#include "tests/support/Scenery.h"

#include <numeric>

using namespace engine;

namespace drive {
namespace {

constexpr std::array kTexts{"a", "42", "篮球", "%s&=", " ", "99999999999", "BRIVANTA"};

std::string kindOf(Node& widget)
{
    const Node* owner = &widget;
    while (owner->getParent() && !isOfTheGame(*owner))
        owner = owner->getParent();
    return classOf(*owner) + ' ' + (as<Button>(&widget) ? widget.getShownPicture() : classOf(widget));
}

} // namespace

void Monkey::step(Driver& driver)
{
    const int percent = dice.roll(100);
    if (textInput::focused() && percent < 50) {
        driver.type(dice.pick(kTexts));
    } else if (percent < 75) {
        driver.tap(aim());
    } else if (percent < 85) {
        driver.tap(anyPoint());
    } else if (percent < 92) {
        const Vec2 from = anyPoint();
        driver.flick(from, anyPoint());
    } else if (percent < 93) {
        driver.back();
    } else {
        driver.skip(static_cast<float>(1 + dice.roll(20)) / 10);
    }
    // Mostly outwait the guards against a double tap; now and then be too quick for the screen.
    if (dice.chance(75))
        driver.skip(0.7f);
}

bool Monkey::canReach(Node* node)
{
    const Ref<Widget> widget = as<Widget>(node);
    // A finger meets only what has a size and lies on the screen.
    const auto part = widget && !widget->getWorldBox().isEmpty() ? partInView(*widget) : std::nullopt;
    if (!part)
        return false;
    // A widget remembers where its last touch began, which may have been its very middle.
    const Vec2 point = part->centre() + Vec2{widget->getTouch().start == part->centre() ? 0.25f : 0, 0};
    director().touch(TouchPhase::Began, point);
    director().touch(TouchPhase::Cancelled, point);
    return widget->getTouch().start == point;
}

Vec2 Monkey::aim()
{
    Vector<Widget> widgets;
    std::vector<std::string> kinds;
    for (Node* node : shownNodes(runningScene()))
        if (auto* widget = as<Widget>(node); widget && widget->isTouchEnabled() && partInView(*widget)) {
            widgets.emplace_back(widget);
            kinds.push_back(kindOf(*widget));
        }

    constexpr int kUntriedWeight = 10'000;
    std::vector<int> weights;
    for (const std::string& kind : kinds)
        weights.push_back(1 + kUntriedWeight / (1 + taps[kind]));

    // What covers a widget is drawn after it, and most likely covers all that is drawn before.
    for (std::size_t first = 0; first < widgets.size();) {
        std::size_t index = first;
        for (int lot = dice.roll(std::reduce(weights.begin() + first, weights.end())); lot >= weights[index]; ++index)
            lot -= weights[index];
        if (const auto part = partInView(*widgets[index]); canReach(widgets[index])) {
            ++taps[kinds[index]];
            return part->centre();
        }
        first = index + 1;
    }
    return anyPoint();
}

Vec2 Monkey::anyPoint()
{
    return {dice.roll(truncateToInt(windowSize().width)), dice.roll(truncateToInt(windowSize().height))};
}

} // namespace drive
