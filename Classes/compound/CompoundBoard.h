// The look of the compounding screens: a page with the rules on top, and a board of slots around the blue card.
#pragma once

#include "Classes/data/ClothesCard.h"
#include "Classes/data/ItemRecords.h"
#include "engine/Engine.h"

#include <array>

/// Adds the background and the page's list, which starts with the rules.
engine::ListView* addRulesList(engine::Node& screen, std::string rules);

class CompoundBoard : public engine::ImageView {
public:
    static constexpr int kMaterialCount = 3;
    using Materials = std::array<Props, kMaterialCount>;

    /// A slot has only the labels that were added to it.
    struct Slot {
        void addIcon(std::string_view picture, float scale, int tag = engine::kNoTag) const;
        void addCount();
        void addPrice();
        void showCount(int owned, int needed) const;
        void showPrice(int diamonds) const;
        /// Empties the count and the price.
        void clearNeeds() const;

        engine::Button* button = nullptr;
        engine::Label* name = nullptr;
        engine::Label* count = nullptr;
        engine::Label* price = nullptr;
    };

    struct Plan {
        const char* rules;
        float pictureAboveCentre;
        float itemY;
        std::array<engine::Vec2, kMaterialCount> materialsAt;
    };

    struct Taps {
        engine::Callback<> compound;
        engine::Callback<> item;
        std::function<void(int index)> material;
    };

    /// Builds the whole page on the screen. The formula's slot, and any other, are the screen's to add.
    static CompoundBoard* addTo(engine::Node& screen, const Plan& plan, const Taps& taps);
    void init(const Plan& plan, const Taps& taps);

    Slot addFormulaSlot(engine::Vec2 at, std::string name, engine::Callback<> tapped);
    /// A slot for something that diamonds can stand in for.
    Slot addPricedSlot(engine::Vec2 at, std::string name, engine::Callback<> tapped);

    /// Lays the card's pictures over any that are shown. Returns the large one, or null when that is missing.
    engine::Sprite* addItem(const ClothesCard& card);
    void removeItem();
    void showNeeds(int needStone, const Materials& materials);
    void clearTotal() { totalLabel->setText(""); }
    /// Empties the total and the materials' counts and prices.
    void clearNeeds();

    static engine::Sprite* createLargePicture(CardKind kind, const std::string& code);
    /// Loads the materials of an answer's "props", unless there are too few or too many.
    static void loadMaterials(Materials& materials, const engine::Json& props);

private:
    void buildTotal();
    Slot addSlot(std::string_view picture, engine::Vec2 at, std::string name, engine::Callback<> tapped);
    engine::Button* addButton(std::string_view normal, std::string_view pressed, engine::Vec2 at,
                              engine::Callback<> tapped);

    engine::ImageView* bigPicture = nullptr;
    engine::Button* itemButton = nullptr;
    engine::Label* totalLabel = nullptr;
    std::array<Slot, kMaterialCount> materialSlots;
};
