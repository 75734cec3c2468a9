/*
 * Draws the children between beginMask and endMask. The mask comes from a callback that visits the
 * stencil under this node's own transform, and draws nothing when there is no stencil.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = engine::create<ClippingNode>();
    node->stencil = stencil;
    return node;
}

bool ClippingNode::beginVisit(Renderer& renderer, Affine& parentToWorld)
{
    renderer.beginMask(
        [&] {
            if (stencil)
                stencil->visit(renderer, parentToWorld * getTransform());
        },
        inverted);
    return true;
}

void ClippingNode::endVisit(Renderer& renderer)
{
    renderer.endMask();
}

} // namespace engine
