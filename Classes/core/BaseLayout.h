// The base of the activity pages: a panel that receives answers.
#pragma once

#include "Classes/core/AnswerHandler.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/ui/Layout.h"

class BaseLayout : public engine::Layout, public AnswerHandler {
public:
    void respCallback(const engine::HttpResponse& response);
    // A shortage that the page explains itself reaches parseData, and only parseData. The wait dialog is still open
    // then: the page closes it.
    /// A page passes the flag on to whatever scrolls in it.
    virtual void setScroll(bool flag) { scroll = flag; }

protected:
    /// Whether "not enough diamonds" goes to parseData for this request, and is not shown like any other refusal.
    virtual bool explainsShortage(const std::string& /*tag*/) const { return false; }

    bool scroll = true;
};
