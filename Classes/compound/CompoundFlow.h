// What every screen that turns blue clothes into purple ones does, whatever it looks like: it checks the card, asks
// before diamonds are spent, takes a worn card off, compounds it, and puts the new card on the same player.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/ClothesCard.h"

#include <optional>

/// What the screen is opened with: a card, or a formula.
enum class CompoundMode { Shirt = 1, Shorts = 2, Formula = 3 };

class CompoundFlow : public BaseLayer {
public:
    void init(CompoundMode openedWith) { mode = openedWith; }
    void onEnter() override;
    /// Takes the answers about wearing. An override hands the compound's answer to finishCompound.
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void DialogButtonClicked(int button, int dialogTag) override;

    /// The blue card; set before the screen enters the stage.
    void setItemId(int cardId) { itemId = cardId; }

protected:
    /// What the flow needs of either kind of formula.
    struct Recipe {
        int fid;
        int type;
        int equipId;
        std::string name;
    };

    /// The numbers by which the screen's formulas name the two kinds of clothes.
    CompoundFlow(int shirtType, int shortsType) : shirtType(shirtType), shortsType(shortsType) {}

    virtual Recipe getRecipe() const = 0;
    virtual void sendCompound(bool buyMissing) = 0;
    virtual void loadItemIcon() = 0;

    std::optional<CardKind> kindOfType(int formulaType) const;
    /// The kind of the card that the screen was opened with, or else the formula's.
    std::optional<CardKind> getShownKind() const;
    /// The blue card, if the store has it among the cards of that kind.
    ClothesCard* findItem(std::optional<CardKind> kind) const;

    void pickItem();
    void explainMaterial(int index);
    void askToCompound();
    void finishCompound(const std::string& body, const engine::Json& json);

    CompoundMode mode = CompoundMode::Shirt;
    int itemId = 0;
    /// The diamonds that make up for what is missing.
    int needStone = 0;

private:
    void compoundWithDiamonds();
    void wear(CardKind kind, int cardId);
    void finishWearing();
    void close();

    int shirtType;
    int shortsType;
    /// Set from the take-off until a compound succeeds, so that a retry still dresses the wearer.
    bool takeOffPending = false;
    int wearerId = 0;
};
