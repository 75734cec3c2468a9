// The team's positions as the screens address them: index i is position i + 1.
#pragma once

#include "engine/ui/ImageView.h"

class RoleCard;

namespace team {

int openCount();
inline bool isOpen(int index)
{
    return index >= 0 && index < openCount();
}
/// Null for an empty position.
RoleCard* cardAt(int index);

/// The open positions and, while there is one, the next closed one.
int slotCount();
/// The picture of a slot without a card: an invitation to fill it, or a lock.
engine::ImageView* buildVacantSlot(int index);
/// Tells the player when the closed position opens.
void explainLock(int index);

} // namespace team
