#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An emitter described by a property list. It starts emitting when it enters the stage.
class Particles : public Node {
public:
    /// Null when the file is missing or corrupt.
    static Particles* create(std::string_view path);

    /// Leaves its parent once the last particle has died.
    void setRemovesWhenDone(bool value);
};

} // namespace engine
