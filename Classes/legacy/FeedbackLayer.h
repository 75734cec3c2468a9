// The place of a feedback form. It shows nothing, but keeps touches from what lies beneath.
#pragma once

#include "Classes/core/BaseLayer.h"

class FeedbackLayer : public BaseLayer {
public:
    static FeedbackLayer* create() { return engine::create<FeedbackLayer>(); }
};
