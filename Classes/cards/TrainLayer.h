// Levels a player, shirt or shorts card by consuming others of its kind, with a preview of what the ticked ones bring.
#pragma once

#include "Classes/cards/BatchLayer.h"
#include "Classes/cards/CardGrowth.h"
#include "Classes/widgets/ProgressBar.h"
#include "Classes/widgets/TitleSprite.h"

#include <map>

class TrainLayer : public BatchLayer {
public:
    void init(Card* card) { goal = card; }
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

protected:
    static constexpr float kTextX = 200;
    static constexpr engine::Color kPresentColor{52, 52, 52};
    static constexpr engine::Color kPreviewColor{30, 135, 0};

    /// For what only some cards have: its rows on the panel, and their preview of a higher level, or of none.
    virtual void buildExtraRows(engine::Node& /*panel*/) {}
    virtual void previewExtraRows(std::optional<int> /*higherLevel*/) {}

    engine::Ref<Card> goal;

private:
    void show();
    engine::Node* buildPanel();
    engine::Label* addPreviewRow(engine::Node& panel, float y, std::string present, float fontSize);
    void loadList(float height);
    void buildBar();

    void showSelection(const engine::Vector<Card>& ticked) override;
    cards::LevelPreview getSelectLevel(const engine::Vector<Card>& ticked) const;

    void train();
    void send(const engine::Vector<Card>& ticked) override;
    void sparkle() const;
    void close();

    TitleSprite* title = nullptr;
    engine::Node* face = nullptr;
    ProgressBar* progress = nullptr;
    engine::Label* levelPreview = nullptr;
    std::map<cards::Stat, engine::Label*> statPreviews;
    engine::Label* costLabel = nullptr;
    engine::Button* trainButton = nullptr;
};
