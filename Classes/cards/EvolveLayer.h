// Raises a player, shirt or shorts card by one star, by consuming one material card. It shows what the star brings and
// what it takes; whether the card's level is high enough is for the server to say.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/Card.h"
#include "engine/scene/Sprite.h"

class CardPanel;

class EvolveLayer : public BaseLayer {
public:
    void init(Card* upgraded) { card = upgraded; }
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

    /// Puts the card with this id into the material slot.
    void setCostId(int id);

protected:
    virtual engine::Node* buildPicker(const engine::Vector<Card>& candidates) = 0;
    /// Scaled to fit a slot of that size; null when the card has no picture.
    virtual engine::Sprite* buildMaterialIcon(const Card& material, engine::Size slot) const = 0;

    engine::Ref<Card> card;
    int materialId = 0;

private:
    void show();
    void buildCardPanel(CardPanel& panel);
    void buildStarPanel(engine::Node& panel);
    void buildMaterialRow(engine::Node& row);
    std::string describeMaterial() const;

    engine::Vector<Card> findCandidates() const;
    void chooseMaterial();
    void upgrade();

    engine::Node* slot = nullptr;
};
