// The window-sized nodes: scenes, layers and sheets of colour.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Placed by its lower-left corner; it scales and turns about its centre.
class Layer : public Node {
public:
    static Layer* create() { return engine::create<Layer>(); }

    Layer();
};

/// The root of what is on stage.
class Scene : public Node {
public:
    /// A new scene, holding the child if one is given.
    static Scene* create(Node* child = nullptr);

    Scene();
};

/// A layer filled with its colour, at its opacity.
class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the opacity.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
};

} // namespace engine
