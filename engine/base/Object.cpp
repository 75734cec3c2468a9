#include "engine/base/Object.h"

namespace engine {
namespace {

// The engine's services are never destroyed, so that an object dying at exit can still sign off from them.
Vector<Object>& pool()
{
    static auto& objects = *new Vector<Object>;
    return objects;
}

} // namespace

void Object::keepForFrame()
{
    pool().emplace_back(this);
}

void Object::release()
{
    if (--references == 0)
        delete this;
}

void drainAutoreleasePool()
{
    // A destructor may add to the pool again.
    while (!pool().empty())
        std::exchange(pool(), {});
}

} // namespace engine
