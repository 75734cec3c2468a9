#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws its subtree as one window-sized tile, whose corners an effect can displace. Touches are not displaced.
class GridNode : public Node {
public:
    static GridNode* create() { return engine::create<GridNode>(); }

    /// From the undisturbed world to where the tile shows it.
    const Affine& getDistortion() const { return distortion; }
    void setDistortion(const Affine& value) { distortion = value; }

protected:
    bool beginVisit(Renderer& renderer, Affine& parentToWorld) override;

private:
    Affine distortion;
};

/// For a GridNode: every frame throws the tile's corners up to `range` off their places, and at the end puts them back.
Action shakeTiles(float seconds, float range);

} // namespace engine
