// The login scene's only screen. It leads from the platform login over the login server's token and server list to
// the enter request. All that it learns goes to the store.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/core/BaseLayer.h"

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
    void show();
    void loadServers();
    void storeServers(const engine::Json& data);
    /// Whether the answer belongs to the sign-in this screen leads now.
    bool answersNow(const engine::HttpRequest& request) const override;
    /// Notes that a step of the sign-in was asked for, which leaves the answers of every step before it behind.
    void noteSignInStep();
    void pickServer();
    void enter();
    void onKeyReleased(int code);

    engine::Button* qqButton = nullptr;
    engine::Button* wxButton = nullptr;
    engine::Button* serverButton = nullptr;
    ServerListLayer* serverListLayer = nullptr;
    /// The door's number of the sign-in's newest request: the platform token, the server list or entering.
    door::Sequence newestStep = 0;
};
