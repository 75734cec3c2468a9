// The base of small popups: it dims the screen, receives answers, and closes on a tap outside its content.
#pragma once

#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class BasePopup : public engine::Layer {
public:
    static BasePopup* create() { return engine::create<BasePopup>(); }

    void onEnter() override;

    void respCallback(const engine::HttpResponse& response);
    /// A successful answer: the form that was sent, the request's tag, and the whole envelope.
    virtual void parseData(const std::string& body, const std::string& tag, const engine::Json& json);

protected:
    /// A subclass sets it in its onEnter. Without one, no tap closes the popup.
    engine::Widget* content = nullptr;

private:
    void closeIfOutside(const engine::Touch& touch);
};
