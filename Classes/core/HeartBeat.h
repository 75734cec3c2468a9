// Tells the game server every five minutes that the player is still there.
#pragma once

#include "Classes/core/DialogButtonDelegate.h"
#include "engine/net/Http.h"

class HeartBeat : public engine::Object, public DialogButtonDelegate {
public:
    static HeartBeat* getInstance();
    static void destroyInstance();

    /// Starting again keeps the one timer.
    void start();
    void stop();
    /// Whether a role is in the game: from the entry into the main scene to the return to the login screen.
    static bool isBeating();

    /// The button of the dialog that a refused heartbeat opens.
    void DialogButtonClicked(int button, int dialogTag) override;

private:
    void post();
    void callback(const engine::HttpResponse& response);
};
