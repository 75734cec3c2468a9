// Applies what an answer grants to the store, and lists those gains for the reward overlays. Each answer has its own
// list: the screen that reveals it keeps it, and no other answer can change it.
#pragma once

#include "Classes/core/AnswerDoor.h"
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

    /// Takes a whole answer: stores its cards, lists its gains, then updates the profile. Returns the gains, which
    /// are also those of the answer in hand (door::gains): the new player, shirt and shorts cards (the store's own),
    /// then GetItems for the fragments, shoes, formulas, materials and boxes. A count is compared with the store only
    /// where the answer is newer than the one that set it; an older answer lists its cards alone.
    /// Does nothing, and lists nothing, for a null answer, or when nobody is signed in.
    door::Gains updateGet(const engine::Json& answer);

    static GetItem* itemOfType(const door::Gains& gains, ItemCode type);
    static bool hasShirtWithName(const door::Gains& gains, std::string_view name);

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

    /// The answer being applied.
    door::Gains gainedItems;
};
