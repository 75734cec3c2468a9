// The login scene's only screen. It leads from the platform login over the login server's token and server list to
// the enter request. All that it learns goes to the store.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/core/BaseLayer.h"
#include "Classes/data/ServerInfo.h"

#include <map>
#include <string_view>

class ServerListLayer;

class LoginLayer : public BaseLayer {
public:
    static engine::Scene* createScene() { return engine::Scene::create(create()); }
    static LoginLayer* create() { return engine::create<LoginLayer>(); }
    /// Starts decoding the pictures of the first frame, which take longer than anything else the screen does.
    static void prepare();

    void init();
    void onEnter() override;
    void onExit() override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;
    /// Confirming any alert here ends the application.
    void DialogButtonClicked(int button, int dialogTag) override;

    // For the server picker.
    void refreshCurServer();
    void closeServerLayer();

private:
    void showSelect();
    /// Polls for the platform's user id.
    void login();
    /// Asks the login server for a token for the signed-in platform user.
    void askToken();
    void show();
    void loadServers();
    void storeServers(const engine::Json& data);
    /// Whether the answer belongs to the sign-in this screen leads now.
    bool answersNow(const engine::HttpRequest& request) const override;
    /// Notes that a step of the sign-in was asked for again, which leaves the answers to that step asked before behind.
    void noteSignInStep(std::string_view tag);
    void pickServer();
    void enter();
    void onKeyReleased(int code);

    engine::Button* qqButton = nullptr;
    engine::Button* wxButton = nullptr;
    engine::Button* serverButton = nullptr;
    ServerListLayer* serverListLayer = nullptr;
    /// The server of the newest enter request, which its answer lets the player into.
    engine::Ref<ServerInfo> entering;
    /// The door's number of the newest request of each step of the sign-in, by tag: the platform token, the server
    /// list and entering.
    std::map<std::string, door::Sequence, std::less<>> newestSteps;
};
