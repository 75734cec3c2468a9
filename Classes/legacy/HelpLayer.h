// The place of the help page, which is a web page now. It shows nothing, but reports each visit.
#pragma once

#include "Classes/core/BaseLayer.h"

class HelpLayer : public BaseLayer {
public:
    static HelpLayer* create() { return engine::create<HelpLayer>(); }

    void onEnter() override;
};
