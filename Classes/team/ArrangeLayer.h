// Swaps the positions of two players: the row tapped first is the source, and every other row then offers the swap.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

class RoleCard;

class ArrangeLayer : public BaseLayer {
public:
    static ArrangeLayer* create() { return engine::create<ArrangeLayer>(); }

    void init();
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void loadList();
    engine::Widget* buildRow(RoleCard* card);
    void chooseSource(engine::ImageView* row);
    void swapWith(int destinationId);

    engine::ListView* cardList = nullptr;
    int sourceId = 0;
};
