// The base of the activity pages: a panel that receives answers.
#pragma once

#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/ui/Layout.h"

class BaseLayout : public engine::Layout {
public:
    void respCallback(const engine::HttpResponse& response);
    /// An answer with code 0 or 2 (not enough diamonds). The wait dialog is still open: the page closes it.
    virtual void parseData(const std::string& body, const std::string& tag, const engine::Json& json);
    /// A page passes the flag on to whatever scrolls in it.
    virtual void setScroll(bool flag) { scroll = flag; }

protected:
    bool scroll = true;
};
