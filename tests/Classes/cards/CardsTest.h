#pragma once

#include "Classes/data/DataCenter.h"
#include "tests/support/GameTest.h"

/// What differs between the kinds of card, for the tests that run on each.
struct KindCase {
    const char* name;
    CardKind kind;
    int blue; ///< in the catalogue: the veteran has this card at its cap, and a fresh one beside it
    int orange;
    int purple;
    int experience; ///< the large experience card
    const char* trainPath;

    friend std::ostream& operator<<(std::ostream& out, const KindCase& shown) { return out << shown.name; }
};

inline constexpr KindCase kPlayers{"player", CardKind::Role, 40002, 40010, 40003, 40171, "/card/roleCardGrowup"};
inline constexpr KindCase kShirts{"shirt", CardKind::Shirt, 10001, 10301, 10201, 10902, "/card/jacketCardGrowup"};
inline constexpr KindCase kShorts{"shorts", CardKind::Shorts, 20001, 20301, 20201, 20902, "/card/pantsCardGrowup"};

/// The veteran role, on the home screen.
class CardsTest : public GameTest {
protected:
    void SetUp() override;

    static DataCenter& store() { return *DataCenter::getInstance(); }

    /// Opens the bag at the tab "role", "clothes", "shoes" or "dj" (the items).
    void openBag(const std::string& tab);
    /// Adds a card of the catalogue on the server and in the store.
    Card* give(int catalogueId, int level = 1, int star = 0);
    /// The first card of the catalogue's that is neither in the team nor worn.
    static Card* idle(int catalogueId);
    /// The card's cell in the topmost list that has one.
    static Target cellOf(const Card* card);
    /// The team screen's slot that shows the card.
    static Target slotOf(const Card* card);
    static Target shoesCell(int shoesId);
    /// Taps the cell, having dragged it clear of the bar over the foot of its list.
    void pick(const Target& cell, Where where = Where::current());
    /// What the latest request to the path sent under the key.
    std::string sent(const std::string& path, std::string_view key);

    /// The store and the server hold the same cards, in the same state, and the same coins and idle shoes.
    void expectAgreement(Where where = Where::current());
};

class EachKindTest : public CardsTest, public testing::WithParamInterface<KindCase> {};
