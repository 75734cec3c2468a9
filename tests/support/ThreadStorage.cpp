// A library with thread storage as small as the graphics driver's compiler keeps, loaded late by the leak checks'
// test: the C library allocates a late library's thread storage for each thread at its first use.
#include <cstdint>

namespace {

struct Slots {
    void* slot[3];
};

thread_local Slots slots{};

} // namespace

/// Where the calling thread's storage is, allocated by this call the first time.
extern "C" [[gnu::visibility("default")]] std::uintptr_t threadStorage()
{
    slots.slot[0] = &slots;
    return reinterpret_cast<std::uintptr_t>(&slots);
}
