#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A panel, anchored at its lower left. Children keep the positions they are given.
class Layout : public Widget {
public:
    static Layout* create(Size size = {});

    Layout();

    void setClipping(bool value);
    /// Fills the panel; the alpha counts.
    void setBackgroundColor(Color value);
    /// Centred on the panel, at its own size.
    void setBackgroundPicture(std::string_view path);
};

} // namespace engine
