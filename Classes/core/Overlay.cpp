/*
 * Takes a tagged overlay off the running scene, if both exist.
 */
#include "Classes/core/Overlay.h"

using namespace engine;

bool overlay::dismiss(int tag)
{
    Node* open = runningScene() ? runningScene()->getChildByTag(tag) : nullptr;
    if (open)
        open->removeFromParent();
    return open != nullptr;
}
