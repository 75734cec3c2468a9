/*
 * Keeps the one receiver that has the focus, without owning it.
 */
#include "engine/platform/TextInput.h"

#include <utility>

namespace engine {

namespace {
TextReceiver* current = nullptr;
}

TextReceiver::~TextReceiver()
{
    if (current == this)
        current = nullptr;
}

void textInput::focus(TextReceiver* receiver)
{
    // The focus moves before the old receiver is told, so its handler already sees the new one and
    // may move it again.
    TextReceiver* previous = std::exchange(current, receiver);
    if (previous && previous != receiver)
        previous->onFocusLost();
}

TextReceiver* textInput::focused()
{
    return current;
}

} // namespace engine
