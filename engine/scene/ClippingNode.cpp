#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = engine::create<ClippingNode>();
    node->stencil = stencil;
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld)
{
    if (!isVisible())
        return;
    const auto drawStencil = [&] {
        if (stencil)
            stencil->visit(renderer, parentToWorld * getTransform());
    };
    renderer.drawMasked(drawStencil, inverted, [&] { Node::visit(renderer, parentToWorld); });
}

} // namespace engine
