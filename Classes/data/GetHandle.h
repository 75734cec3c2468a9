// Applies what an answer grants to the store, and lists those gains for the reward overlays. Each answer has its own
// list: the screen that reveals it keeps it, and no other answer can change it.
//
// A gain is what the answer tells less what the server held just before it acted on the request, as the newest answer
// to a request sent before it told. The store is no measure: an older answer may land after a newer one, and one
// answer's family of counts (fragments, idle shoes, materials, boxes) may carry another's gains.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/data/BaseModel.h"
#include "Classes/data/ItemCode.h"

#include <cstdint>
#include <map>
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

    /// Takes a whole answer: stores its cards and updates the profile at once, and registers its grant (also that of
    /// the answer in hand, door::grant), which is told once every request sent before it has been settled: the new
    /// player, shirt and shorts cards (the store's own), then GetItems for the fragments, shoes, formulas, materials
    /// and boxes. Does nothing, and grants nothing, for a null answer, or when nobody is signed in.
    engine::Ref<door::Grant> updateGet(const engine::Json& answer);

    /// Notes the counts that a profile tells, as the server held them when it answered. The store calls it for every
    /// profile that it loads.
    void noteTotals(const engine::Json& userInfo);

    static GetItem* itemOfType(const door::Gains& gains, ItemCode type);
    static bool hasShirtWithName(const door::Gains& gains, std::string_view name);

private:
    /// Where the totals of one answer stand among the others': answers by their sending order, and a change that the
    /// game makes itself just after the last request sent.
    using Order = std::uint64_t;
    /// A count as told, by the Order of the answer that told it.
    using Counts = std::map<Order, int>;
    /// What an answer told, kept until its grant is told.
    struct Told {
        engine::Json userInfo;
        std::map<std::string, std::string, std::less<>> names; ///< of its items, by the key of their count
    };

    static Order orderNow();
    /// The count that the newest answer before `order` told; 0 when none did.
    int before(Order order, const std::string& key) const;
    void tell(Order order, const std::string& key, int count);
    void forgetWhatNoGrantNeeds();

    /// Stores the cards, and lists those that the answer may have granted.
    door::Gains addCards(const engine::Json& data, door::Sequence sent);
    /// The grant of an answer: its new cards, then what its counts rose by since the answers before it.
    door::Gains tellGains(Order order, door::Sequence sent, const door::Gains& cards, const Told& told);
    void noteFragments(Order order, const engine::Json& userInfo);
    void noteShoes(Order order, const engine::Json& freeShoes);
    void noteFormulas(Order order, const engine::Json& formulas);
    void noteSpecificFormulas(Order order, const engine::Json& groups);
    void noteMaterials(Order order, const engine::Json& materials);
    void noteBoxes(Order order, const engine::Json& boxes);
    void noteIncrease(ItemCode type, int id, int gained, const std::string& total);
    void note(ItemCode type, int id, int count, std::string text);

    /// The grant being told.
    door::Gains gainedItems;
    /// The counts by key, such as "free_shoes.30001" or "box.2", in the session that told them.
    std::map<std::string, Counts, std::less<>> totals;
    /// Those of the grant being told.
    const std::map<std::string, std::string, std::less<>>* names = nullptr;
    std::string totalsToken;
    /// The answer that a player card was first listed by, where an answer granted it.
    std::map<int, door::Sequence> roleOrigins;
};
