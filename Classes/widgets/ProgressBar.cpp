/*
 * Shows a value as a stretched fill with a number over a background. init() only stores the values
 * and settles the bar's size; show() builds the fill and the number from them on entering the
 * stage. Until then both pointers are null, and the setters for text, size and progress drop what
 * they are given.
 */
#include "Classes/widgets/ProgressBar.h"

#include "Classes/core/Fonts.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr int kLabelTag = 10;
constexpr int kFillTag = 11;
constexpr float kBorder = 16;
/// A shorter fill would be all border.
constexpr float kShortestFill = 0.16f;
constexpr float kNumbersSize = 26;

} // namespace

bool ProgressBar::init(const std::string& bgPicture, std::string fillPicture, int current, int maximum, Size room)
{
    barPicture = std::move(fillPicture);
    value = current;
    maxValue = maximum;
    // Without its background the bar still shows its number.
    if (!setPicture(bgPicture)) {
        const Sprite* fillAlone = Sprite::create(barPicture);
        setContentSize(fillAlone ? fillAlone->getContentSize() : room);
    }
    return true;
}

void ProgressBar::onEnter()
{
    Sprite::onEnter();
    show();
}

void ProgressBar::show()
{
    const Size size = getContentSize();
    // Only the middle stretches: a bar of 200 by 40 has a stretching part of 168 by 8 inside its
    // 16-wide border.
    const Rect stretching{{kBorder, kBorder}, {size.width - 2 * kBorder, size.height - 2 * kBorder}};
    fill = place(NinePartSprite::create(barPicture, stretching),
                 {.at = {0, size.height / 2}, .anchor = Anchor::Left, .tag = kFillTag});
    // A maximum of 0 counts as full, which also avoids dividing by zero. The fill must exist by
    // now, or setFraction() would do nothing.
    setFraction(maxValue == 0 ? 1 : static_cast<float>(value) / static_cast<float>(maxValue));

    valueLabel = place(BitmapLabel::create(font::kNumbers, format("%d/%d", value, maxValue)),
                       {.at = {size.width - kBorder, size.height / 2}, .anchor = Anchor::Right, .tag = kLabelTag});
    setFontSize(24);
}

// On a bar 200 wide, 0.05 is raised to 0.16 and gives a fill of 32, just its two borders. Zero or
// less hides the fill, and anything above 1 is held at full width.
void ProgressBar::setFraction(float fraction)
{
    if (!fill)
        return;
    fill->setVisible(fraction > 0);
    if (fraction > 0)
        fill->setContentSize({getWidth() * std::clamp(fraction, kShortestFill, 1.f), getHeight()});
}

void ProgressBar::setText(std::string text)
{
    if (valueLabel)
        valueLabel->setText(std::move(text));
}

void ProgressBar::setFontSize(float size)
{
    // The label is scaled from its base size of 26, so 24 gives about 0.92.
    if (valueLabel)
        valueLabel->setScale(size / kNumbersSize);
}

void ProgressBar::setOpacity(int opacity)
{
    Sprite::setOpacity(opacity);
    for (Node* child : getChildren())
        child->setOpacity(opacity);
}
