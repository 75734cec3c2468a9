// The base of the bag's pages. A page is a direct child of the bag screen.
#pragma once

#include "Classes/select/SelectList.h"
#include "engine/scene/Layer.h"

class BagPage : public engine::Layer, public SelectLayoutTouchDelegate {
protected:
    /// Fits the list under the bag's tabs, and listens to it.
    void addList(SelectList* list);
};
