// Applies what an answer grants to the store, and keeps the list of those gains for the reward overlays.
#pragma once

#include "Classes/data/BaseModel.h"
#include "Classes/data/ItemCode.h"

#include <string>
#include <string_view>

/// A gain that is not a card.
class GetItem : public BaseModel {
public:
    ItemCode type = ItemCode::None;
    int id = 0; ///< 0 for fragments
    int count = 0;
    std::string text;
};

class GetHandle : public engine::Object {
public:
    static GetHandle* getInstance();
    static void destroyInstance();

    /// Takes a whole answer: stores its cards, lists its gains in place of the last ones, then updates the profile.
    /// Does nothing for a null answer, or when nobody is signed in.
    void updateGet(const engine::Json& answer);

    /// The new player, shirt and shorts cards (the store's own), then GetItems for the fragments, shoes, formulas,
    /// materials and boxes.
    const engine::Vector<BaseModel>& lastGet() const { return gainedItems; }
    GetItem* lastGetItemByType(ItemCode type) const;
    bool hasShirtWithName(std::string_view name) const;
    void reset() { gainedItems.clear(); }

private:
    void addCards(const engine::Json& data);
    /// Compares with the stored profile, so it must run before that is updated.
    void userInfoChanges(const engine::Json& userInfo);
    void noteFragments(const engine::Json& userInfo);
    void noteShoes(const engine::Json& freeShoes);
    void noteFormulas(const engine::Json& formulas);
    void noteSpecificFormulas(const engine::Json& groups);
    void noteMaterials(const engine::Json& materials);
    void noteBoxes(const engine::Json& boxes);
    template <class Stock>
    void noteIncrease(ItemCode type, int id, int owned, const Stock* stored, const std::string& nameIfNew);
    void note(ItemCode type, int id, int count, std::string text);

    engine::Vector<BaseModel> gainedItems;
};
