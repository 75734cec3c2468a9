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

void Layout::visit(Renderer& renderer, const Affine& parentToWorld)
{
    if (!clipping || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    const Rect box = (parentToWorld * getTransform()).bounds({{}, getContentSize()});
    if (box.intersection(renderer.getClip()).isEmpty())
        return;
    renderer.pushClip(box);
    Widget::visit(renderer, parentToWorld);
    renderer.popClip();
}

void Layout::draw(Renderer& renderer, const Affine& toWorld)
{
    if (backgroundColor) {
        Color fill = *backgroundColor;
        fill.a = static_cast<std::uint8_t>(fill.a * getDisplayedColor().a / 255);
        renderer.fillRect(toWorld, {{}, getContentSize()}, fill);
    }
}

} // namespace engine
