// The bulk sales: the player ticks any number of idle players, or of idle clothes, and sells them together.
#pragma once

#include "Classes/cards/BatchLayer.h"
#include "Classes/cards/SaleStrip.h"

class SellLayer : public BatchLayer {
public:
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

protected:
    /// The kind is Role for players, and either of the others for all clothes.
    explicit SellLayer(CardKind kind) : kind(kind) {}

private:
    void show();
    void sellCards();
    void showSelection(const engine::Vector<Card>& ticked) override { strip->showData(ticked); }
    void send(const engine::Vector<Card>& ticked) override;

    CardKind kind;
    SaleStrip* strip = nullptr;
};

class SellRoleCardLayer : public SellLayer {
public:
    static SellRoleCardLayer* create() { return engine::create<SellRoleCardLayer>(); }
    SellRoleCardLayer() : SellLayer(CardKind::Role) {}
};

class SellClothesCardLayer : public SellLayer {
public:
    static SellClothesCardLayer* create() { return engine::create<SellClothesCardLayer>(); }
    SellClothesCardLayer() : SellLayer(CardKind::Shirt) {}
};
