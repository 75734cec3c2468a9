// The album: every player, every shirt and pair of shorts, and all the shoes that the game has, owned or not.
#pragma once

#include "Classes/widgets/Tab.h"
#include "engine/Engine.h"

class AlbumLayer : public engine::Layer, public TabDelegate {
public:
    enum Page { kPlayers, kClothes, kShoes };

    static AlbumLayer* create() { return engine::create<AlbumLayer>(); }
    void onEnter() override;
    void tabAction(int index) override;

private:
    engine::Node* currentPage = nullptr;
    engine::Node* titleBar = nullptr;
};
