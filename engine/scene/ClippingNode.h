#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its children only where its stencil node draws or, inverted, only where it does not.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil);

    void setInverted(bool value) { inverted = value; }

protected:
    bool beginVisit(Renderer& renderer, Affine& parentToWorld) override;
    void endVisit(Renderer& renderer) override;

private:
    Ref<Node> stencil;
    bool inverted = false;
};

} // namespace engine
