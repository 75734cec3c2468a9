/*
 * Prepares the veteran role for the card tests and gives them ways to add cards, find their cells
 * and compare both sides. The practice server is the reference: a new card is made there first,
 * then merged into the store from a freshly fetched profile. Cells are found through the record
 * they show, so the pointers that tests hold must be the store's own records. The closing
 * comparison reads one snapshot of the server's player and works out level and strength from it,
 * since these are not saved with the card.
 */
#include "tests/Classes/cards/CardsTest.h"

#include "Classes/core/Core.h"
#include "Classes/data/RecordList.h"
#include "Classes/select/SelectClothesWidget.h"
#include "Classes/select/SelectList.h"
#include "practice/server/model/Growth.h"

using namespace engine;

namespace {

// Receives the profile itself and only keeps it, so that fetching it replaces nothing in the
// store.
struct Listener : Object {
    void respCallback(const HttpResponse& response) { data = Envelope::read(response).value().data(); }

    Json data;
};

// The server keeps cards of all kinds in one map by id, so a search by id over the joined lists is
// enough for cards that came from it.
Vector<Card> allCards()
{
    const DataCenter& store = *DataCenter::getInstance();
    Vector<Card> all;
    records::append(all, store.roleCards);
    records::append(all, store.shirtCards);
    records::append(all, store.shortsCards);
    return all;
}

// The search runs on to the end and the last match wins, which is how a picker's cell comes before
// that of the list it covers. Null means that no list shows the record.
template <class Record, class Test>
Node* topmostCell(Test matches)
{
    Node* found = nullptr;
    for (SelectList* list : GameTest::findAll<SelectList>()) {
        for (SelectWidget* cell : GameTest::findAll<SelectWidget>(list)) {
            // A cell that shows another type of record gives null here and is passed over.
            if (const auto* record = cell->getUserObject<Record>(); record && matches(*record))
                found = cell;
        }
    }
    return found;
}

} // namespace

void CardsTest::SetUp()
{
    GameTest::SetUp();
    signInVeteran();
}

void CardsTest::openBag(const std::string& tab)
{
    tap("image=home/btn_bag.png");
    tap("image=package/" + tab + ".png");
}

Card* CardsTest::give(int catalogueId, int level, int star)
{
    int id = 0;
    server().editPlayer([&](practice::Player& player) {
        practice::Card& added = player.addCard(catalogueId);
        // Experience is only raised: a card that starts with more than the level needs keeps what
        // it has.
        added.exp = std::max(added.exp, practice::expForCardLevel(level, kindOf(added).quality));
        added.star = star;
        id = added.id;
    });

    // Only the new card is stored, so that the records which a test holds stay the store's.
    const auto listener = makeRef<Listener>();
    GameRequest::getInstance()->enterGame(listener.get());
    // The answer must be in before its data is read below.
    settle();
    const auto adopt = [&](auto& collection, const char* key) {
        for (const Json& listed : listener->data[key].items()) {
            if (listed["id"].textInt() == id)
                records::merge(collection, &Card::id, id, listed);
        }
    };
    adopt(store().roleCards, "role_cards");
    adopt(store().shirtCards, "jacket_cards");
    adopt(store().shortsCards, "pants_cards");
    // The record belongs to the store, so a caller that outlasts its removal needs a Ref. It is
    // null if the profile did not list the new id.
    return records::find(allCards(), &Card::id, id);
}

Card* CardsTest::idle(int catalogueId)
{
    // Roles count as busy when in the team, clothes when some role wears them. The result is null
    // if no such card is left.
    return records::findIf(allCards(), [&](const Card& card) {
        const auto* player = dynamic_cast<const RoleCard*>(&card);
        return card.card_id == catalogueId &&
               (player ? !player->isInTeam() : store().getWearerId(dynamic_cast<const ClothesCard*>(&card)) == 0);
    });
}

GameTest::Target CardsTest::cellOf(const Card* card)
{
    // Compares addresses, not ids, since a shirt and a pair of shorts may have the same id.
    return topmostCell<Card>([&](const Card& shown) { return &shown == card; });
}

GameTest::Target CardsTest::slotOf(const Card* card)
{
    const auto slots = findAll<SelectClothesWidget>();
    const auto found = std::ranges::find(slots, card, &SelectClothesWidget::getData);
    return found == slots.end() ? nullptr : static_cast<Node*>(*found);
}

GameTest::Target CardsTest::shoesCell(int shoesId)
{
    return topmostCell<Shoes>([&](const Shoes& shown) { return shown.shoes_id == shoesId; });
}

void CardsTest::pick(const Target& cell, Where where)
{
    constexpr float kTopOfBars = 230;
    const Node* node = waitFor(cell, 0, where);
    driver().frame();
    driver().scrollTo(cell);
    // A cell may still end up under the bar after scrolling. One with its centre at 180 is below
    // the limit of 230, so the list is dragged upwards by 200 before the tap.
    if (node->getWorldBox().centre().y < kTopOfBars)
        drag({320, 300}, {320, 500}, where);
    tap(cell, where);
}

std::string CardsTest::sent(const std::string& path, std::string_view key)
{
    const auto requests = server().requests(path);
    // The fixed text keeps a request that was never made apart from one that sent an empty value.
    return requests.empty() ? "no request" : CommonUtil::valueForKeyInData(requests.back().body, key);
}

void CardsTest::expectAgreement(Where where)
{
    // Makes a failure in here name the line of the test that called.
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "client and server");
    const practice::Player saved = server().player();
    EXPECT_EQ(store().selfInfo->silver_coin, saved.coins);
    // Equal counts, together with the check that the server has each of the store's ids, rule out
    // extra cards on either side.
    EXPECT_EQ(allCards().size(), saved.cards.size());
    for (Card* card : allCards()) {
        // This one stops the comparison, because the lookup on the next line would throw for an id
        // that the server does not have.
        ASSERT_TRUE(saved.cards.contains(card->id)) << card->getName();
        const practice::Card& truth = saved.cards.at(card->id);
        EXPECT_EQ(std::tuple(card->getTotalExp(), card->getLevel(), card->star),
                  std::tuple(truth.exp, levelOf(truth), truth.star))
            << card->getName();
        if (const auto* player = as<RoleCard>(card)) {
            const practice::Strength strength = strengthOf(saved, truth);
            EXPECT_EQ(std::tuple(player->card_pos, player->jacket_id, player->pants_id, player->shoes_id, player->t_atk,
                                 player->t_def),
                      std::tuple(truth.position, truth.shirt, truth.shorts, truth.shoes, strength.attack.total(),
                                 strength.defence.total()))
                << card->getName();
        }
    }
    // Goes through the configured shoes rather than the owned ones, so that a pair with none left
    // is compared as well.
    for (const Shoes* shoes : store().shoesConfigs)
        EXPECT_EQ(store().getIdleShoeCount(shoes->shoes_id), practice::countIn(saved.idleShoes, shoes->shoes_id));
}
