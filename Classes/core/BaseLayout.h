// The base of the activity pages: a panel that receives answers.
#pragma once

#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/ui/Layout.h"

class BaseLayout : public engine::Layout {
public:
    void respCallback(const engine::HttpResponse& response);
    /// A successful answer, or a shortage that the page explains itself. The wait dialog is still open: the page closes
    /// it.
    virtual void parseData(const std::string& body, const std::string& tag, const engine::Json& json);
    /// A page passes the flag on to whatever scrolls in it.
    virtual void setScroll(bool flag) { scroll = flag; }

protected:
    /// Whether "not enough diamonds" goes to parseData for this request, and is not shown like any other refusal.
    virtual bool explainsShortage(const std::string& /*tag*/) const { return false; }

    bool scroll = true;
};
