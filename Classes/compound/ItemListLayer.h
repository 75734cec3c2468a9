// The bag's page of formulas, materials and boxes, with a strip that describes the tapped item and puts it to use.
#pragma once

#include "Classes/cards/BagPage.h"
#include "Classes/cards/BagStrip.h"
#include "Classes/data/BaseModel.h"
#include "engine/Engine.h"

// A strip whose text follows the record given to setInfo. That call does not change whether the
// button is visible, so setButton has to go with it.
class Pop_ItemListLayer : public BagStrip {
public:
    static Pop_ItemListLayer* create() { return engine::create<Pop_ItemListLayer>(); }
    void init();

    void setInfo(BaseModel* record);
    void setButton(bool shown) { actionButton->setVisible(shown); }

    void respCallback(const engine::HttpResponse& response);

private:
    void describe(std::string name, std::string description);
    void touchEvent();
    void playOpening(int boxId);
    void request(int boxId);
    void parseData(const engine::Json& json);

    engine::Label* nameLabel = nullptr;
    engine::Label* descriptionLabel = nullptr;
    engine::Button* actionButton = nullptr;
    // Holds on to the shown record, so the button can still use it if the store lets it go.
    engine::Ref<BaseModel> item;
};

class ItemListLayer : public BagPage {
public:
    static ItemListLayer* create() { return engine::create<ItemListLayer>(); }
    void onEnter() override;
    void itemTouchEvent(SelectWidget* cell) override;

private:
    void show();

    // Replaced on each call of show, so a copy of this pointer must not be kept across a rebuild.
    Pop_ItemListLayer* panel = nullptr;
};
