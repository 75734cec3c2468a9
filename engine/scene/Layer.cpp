/*
 * Sizes scenes and layers to the window as they are constructed, and fills a colour layer's
 * rectangle when the node walk draws it.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

void coverWindow(Node& node)
{
    node.setContentSize(windowSize());
    node.setAnchor(Anchor::Centre);
    // Scaling keeps the centre still: 100 wide at x 0 and scale 2, the left edge lands at 0 + 50 -
    // 100 = -50.
    node.setPlacedByCorner(true);
}

} // namespace

Layer::Layer()
{
    coverWindow(*this);
}

Scene::Scene()
{
    coverWindow(*this);
}

Scene* Scene::create(Node* child)
{
    auto* scene = engine::create<Scene>();
    scene->addChild(child);
    return scene;
}

ColorLayer* ColorLayer::create(Color color)
{
    return create(color, windowSize());
}

ColorLayer* ColorLayer::create(Color color, Size size)
{
    auto* layer = engine::create<ColorLayer>();
    layer->setColor(color);
    // Drawing takes its alpha from the opacity alone, so the colour's own must be copied there.
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld)
{
    renderer.fillRect(toWorld, {{}, getContentSize()}, getDisplayedColor());
}

} // namespace engine
