// The ticker at the top of the main scene. It scrolls the server's broadcasts side by side, one run after another, and
// asks for more when none is left. A broadcast's count is the runs that still show it; 0 is for ever, below 0 never.
#pragma once

#include "Classes/core/DialogButtonDelegate.h"
#include "engine/net/Http.h"
#include "engine/scene/Sprite.h"

class TopMessage : public engine::Sprite, public DialogButtonDelegate {
public:
    static TopMessage* create() { return engine::create<TopMessage>(); }

    bool init();
    void onEnter() override;
    void respCallback(const engine::HttpResponse& response);
    /// The button of the notice that the session has expired.
    void DialogButtonClicked(int button, int dialogTag) override;

private:
    void fetch();
    void start();
    void moveDone();
    static void adjustCount();
    static bool showDone();
};
