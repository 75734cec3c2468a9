// Special training: raises a player's attack or defence quality, one training at a time, for a manual or for diamonds.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/RoleCard.h"

class ProgressBar;

class RoleEnhanceLayer : public BaseLayer {
public:
    static RoleEnhanceLayer* create(RoleCard* card) { return engine::create<RoleEnhanceLayer>(card); }

    /// Asks for the card's training data at once.
    void init(RoleCard* trained);
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    enum class Payment { Manual = 1, Diamonds = 2 };
    struct Discipline;

    /// What shows the state of one quality.
    struct Gauge {
        engine::TextNode* value = nullptr;
        engine::TextNode* level = nullptr;
        engine::TextNode* effect = nullptr;
        ProgressBar* bar = nullptr;

        void show(const std::string& ratio, int qualityLevel, const std::string& gain, int percent) const;
    };

    void buildTitle();
    engine::Widget* buildCardItem();
    static Gauge buildGauge(engine::Node& item, const Discipline& discipline);
    void buildOffers(engine::Node& item, const Discipline& discipline, const Gauge& gauge);
    void refreshData();

    void train(int type, Payment payment, const ProgressBar& bar);
    void showBurst() const;

    engine::Ref<RoleCard> card;
    engine::TextNode* manualCount = nullptr;
    engine::TextNode* diamondCount = nullptr;
    Gauge attack;
    Gauge defence;
    /// The middle of the bar that was trained last, in world coordinates.
    engine::Vec2 burstPoint;
};
