#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A panel, anchored at its lower left. Children keep the positions they are given.
class Layout : public Widget {
public:
    static Layout* create(Size size = {});

    Layout();

    bool isClipping() const { return clipping; }
    void setClipping(bool value) { clipping = value; }
    /// A clipping panel lets in only the touches on it.
    bool letsTouchesIn(Vec2 world) const override;
    /// Fills the panel; the alpha counts.
    void setBackgroundColor(Color value) { backgroundColor = value; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool beginVisit(Renderer& renderer, Affine& parentToWorld) override;
    void endVisit(Renderer& renderer) override;

private:
    std::optional<Color> backgroundColor;
    bool clipping = false;
    bool clipsThisVisit = false;
};

} // namespace engine
