/*
 * Fills a panel with an optional colour and, while clipping, confines both drawing and touches to
 * it.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace engine {

Layout* Layout::create(Size size)
{
    auto* layout = engine::create<Layout>();
    layout->setContentSize(size);
    return layout;
}

Layout::Layout()
{
    setAnchor(Anchor::BottomLeft);
}

bool Layout::beginVisit(Renderer& renderer, Affine& parentToWorld)
{
    // Remembered for endVisit, so that push and pop stay paired even if clipping is switched
    // during the visit.
    clipsThisVisit = clipping;
    if (!clipping)
        return true;
    // The clip is the upright box around the panel in world space, even when the panel is turned.
    const Rect box = (parentToWorld * getTransform()).bounds({{}, getContentSize()});
    if (box.intersection(renderer.getClip()).isEmpty())
        return false;
    renderer.pushClip(box);
    return true;
}

bool Layout::letsTouchesIn(Vec2 world) const
{
    return Widget::letsTouchesIn(world) && (!clipping || containsWorldPoint(world));
}

void Layout::endVisit(Renderer& renderer)
{
    if (clipsThisVisit)
        renderer.popClip();
}

void Layout::draw(Renderer& renderer, const Affine& toWorld)
{
    if (backgroundColor) {
        Color fill = *backgroundColor;
        // An alpha of 200 shown at 128 gives 200 * 128 / 255 = 100.
        fill.a = static_cast<std::uint8_t>(fill.a * getDisplayedColor().a / 255);
        renderer.fillRect(toWorld, {{}, getContentSize()}, fill);
    }
}

} // namespace engine
