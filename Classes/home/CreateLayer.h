// Lets a player without a role on this server choose a nickname, and then enters the game with it.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/core/BaseLayer.h"
#include "Classes/data/ServerInfo.h"
#include "engine/ui/EditBox.h"

class CreateLayer : public BaseLayer {
public:
    static CreateLayer* create() { return engine::create<CreateLayer>(); }

    void init() { getNames(); }
    void onEnter() override;
    void onExit() override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;
    /// Confirming any alert here ends the application.
    void DialogButtonClicked(int button, int dialogTag) override;

protected:
    bool answersNow(const engine::HttpRequest& request) const override;
    bool takesRefusal(const engine::HttpRequest& request, const Envelope& answer) override;

private:
    void getNames();
    void enter();
    static std::string randomName();
    void proposeName();
    void createRole();

    engine::EditBox* nameBox = nullptr;
    /// The door's number of the newest request to create the role or to enter with it.
    door::Sequence newestStep = 0;
    /// The server of the newest enter request, which its answer lets the player into.
    engine::Ref<ServerInfo> entering;
};
