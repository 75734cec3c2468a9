// Lets a player without a role on this server choose a nickname, and then enters the game with it.
#pragma once

#include "Classes/core/BaseLayer.h"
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

private:
    void getNames();
    static std::string randomName();
    void proposeName();
    void createRole();

    engine::EditBox* nameBox = nullptr;
};
