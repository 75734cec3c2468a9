// An answer that comes after its screen has closed still changes the store, and the header shows it.
#include "Classes/cards/ReplaceRoleLayer.h"
#include "Classes/cards/RoleEvolveLayer.h"
#include "Classes/cards/RoleTrainLayer.h"
#include "Classes/cards/SellLayer.h"
#include "Classes/core/Core.h"
#include "Classes/home/TopInfo.h"
#include "Classes/select/MenuLayer.h"
#include "tests/Classes/cards/CardsTest.h"

#include <algorithm>

using namespace engine;

namespace {

// Declared early because the case's function pointer takes this class, while the class needs the
// complete case as its parameter.
class LateAnswers;

/// Enough of the role to tell whether a request changed it.
auto fingerprint(const practice::Player& player)
{
    int exp = 0;
    int stars = 0;
    int positions = 0;
    for (const auto& [id, card] : player.cards) {
        exp += card.exp;
        stars += card.star;
        // The position is weighted by the id so that an exchange of two cards shows. If card 5
        // leaves position 1 to card 9, the sum goes from 5 to 9, while a plain sum of positions
        // would stay at 1.
        positions += card.position * id;
    }
    return std::tuple(player.coins, player.cards.size(), exp, stars, positions);
}

struct LateCase {
    const char* name;
    const char* path;
    /// Opens the screen and has it send the request. Returns the screen.
    Node* (*send)(LateAnswers&);

    friend std::ostream& operator<<(std::ostream& out, const LateCase& shown) { return out << shown.name; }
};

// The steps are public because the lambdas in the list of cases call them from outside. Each ends
// with the tap that sends its request and does not wait for the answer, which the test holds back.
class LateAnswers : public CardsTest, public testing::WithParamInterface<LateCase> {
public:
    Node* sellFromMenu()
    {
        openBag("role");
        pick(cellOf(idle(kPlayers.blue)));
        tap("image:package/sell01");
        // The menu sent the request, so it is the menu, not the bag behind it, that has to be
        // closed early.
        return find<MenuLayer>();
    }

    Node* sellInBulk()
    {
        auto* screen = open(SellRoleCardLayer::create());
        pick(cellOf(idle(kPlayers.blue)));
        tap("image:package/cs01");
        return screen;
    }

    Node* level()
    {
        auto* screen = open(RoleTrainLayer::create(as<RoleCard>(give(kPlayers.blue))));
        pick(cellOf(idle(kPlayers.experience)));
        tap("image:train/train01");
        return screen;
    }

    Node* upgrade()
    {
        // A second blue card is added first, so that the upgraded card and its material are two
        // different ones.
        Card* material = give(kPlayers.blue);
        auto* screen = open(RoleEvolveLayer::create(as<RoleCard>(idle(kPlayers.blue))));
        tap("image:evolve/tj01");
        pick(cellOf(material));
        tap("image:replace/xz01");
        tap("image:evolve/bt01");
        return screen;
    }

    Node* replace()
    {
        auto* screen = open(ReplaceRoleLayer::create(store().getRoleByPos(1)));
        pick(cellOf(idle(kPlayers.blue)));
        tap("image:replace/th01");
        return screen;
    }
};

TEST_P(LateAnswers, StillChangeTheStoreAndTheHeader)
{
    // The hold must come before the request, or the answer could arrive while the screen is still
    // open.
    server().hold(GetParam().path);
    const auto before = fingerprint(server().player());
    // The reference keeps the object alive after it leaves the scene, and the check below makes
    // sure that it was still open until then.
    const Ref<Node> screen = GetParam().send(*this);
    ASSERT_TRUE(screen && screen->isRunning());
    ASSERT_EQ(server().requests(GetParam().path).size(), 1u);
    screen->removeFromParent();
    server().release(GetParam().path);
    settle();

    // Shows first that the server did act. Had it refused, the store and the server would agree
    // without any answer having been applied.
    ASSERT_NE(fingerprint(server().player()), before) << "the server refused";
    expectAgreement();
    const std::vector<std::string> header = texts(find<TopInfo>());
    EXPECT_NE(std::ranges::find(header, CommonUtil::formatCount(store().selfInfo->silver_coin)), header.end());
}

TEST_F(CardsTest, ALateAnswerToAnEndedSessionIsDropped)
{
    constexpr char kPath[] = "/card/roleCardSell";
    // Kept by reference, because its id is needed after the point where a wrongly applied sale
    // would have removed it.
    const Ref<Card> sold = idle(kPlayers.blue);
    openBag("role");
    pick(cellOf(sold));
    server().hold(kPath);
    tap("image:package/sell01");
    // The token changes while the answer is held, so the sale belongs to a session that is over.
    // The server has sold the card, yet the store must still have it.
    store().token = "the next player's";
    server().release(kPath);
    settle();
    EXPECT_NE(store().getRoleById(sold->id), nullptr);
}

// Both sales use the same path but differ in the screen that sends: the menu over the bag, or the
// bulk sale's own screen.
INSTANTIATE_TEST_SUITE_P(
    , LateAnswers,
    testing::Values(LateCase{"menuSale", "/card/roleCardSell", [](LateAnswers& test) { return test.sellFromMenu(); }},
                    LateCase{"bulkSale", "/card/roleCardSell", [](LateAnswers& test) { return test.sellInBulk(); }},
                    LateCase{"levelling", "/card/roleCardGrowup", [](LateAnswers& test) { return test.level(); }},
                    LateCase{"starUpgrade", "/card/starUpgrade", [](LateAnswers& test) { return test.upgrade(); }},
                    LateCase{"replacement", "/card/roleCardPosReplace",
                             [](LateAnswers& test) { return test.replace(); }}),
    testing::PrintToStringParamName());

} // namespace
