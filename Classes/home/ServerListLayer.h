// The popup in which the player chooses a game server. Its parent is the login screen.
#pragma once

#include "Classes/data/ServerInfo.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class ServerListLayer : public engine::Layer {
public:
    static ServerListLayer* create() { return engine::create<ServerListLayer>(); }

    void onEnter() override;
    void onExit() override;

private:
    void buildList(engine::Node& panel);
    engine::Widget* buildRow(ServerInfo* server);
    void serverTouchEvent(engine::Widget* row);
    void showLight();
    void confirm();
    void close() { scheduleOnce(&ServerListLayer::delayClose, 1 / 60.f); }
    void delayClose();

    engine::Label* currentLabel = nullptr;
    engine::Ref<ServerInfo> selectedServer;
};
