// What a player does with cards, by taps, each time until the client and the server agree.
#include "Classes/cards/CardBagPage.h"
#include "Classes/cards/ClothesDetailLayer.h"
#include "Classes/cards/ReplaceLayer.h"
#include "Classes/cards/TrainLayer.h"
#include "Classes/home/MainLayer.h"
#include "Classes/select/SelectClothesWidget.h"
#include "tests/Classes/cards/CardsTest.h"

using namespace engine;

namespace {

// Plays the card screens by taps and compares the numbers they show with the store, while
// expectAgreement checks the client against the server. CardJourney and DressingJourney run each
// test once per kind of card and take their card ids from GetParam(), whereas TeamCardJourney runs
// each test once. Cards come from give, idle or the store, and cellOf or slotOf turns one into
// something to tap. Several tests first try a button with nothing chosen, to see that it only
// answers with a message or sends nothing.
class CardJourney : public EachKindTest {
protected:
    void openCardsInBag() { openBag(GetParam().kind == CardKind::Role ? "role" : "clothes"); }

    void openDetail(const Card* card)
    {
        openCardsInBag();
        pick(cellOf(card));
        tap("image:package/info01");
    }
};

class DressingJourney : public EachKindTest {};

using TeamCardJourney = CardsTest;

TEST_P(CardJourney, LevellingGivesWhatThePreviewPromised)
{
    const Ref<Card> goal = give(GetParam().blue);
    // Held in a Ref because the levelling consumes this card, and its cell is still looked for
    // afterwards.
    const Ref<Card> material = idle(GetParam().experience);
    const int coins = store().selfInfo->silver_coin;
    openDetail(goal);
    shot("detail");
    tap("image:btn_train");
    pick(cellOf(material));
    shot("preview");
    // Read before the button is tapped: these texts are the promise, and the levelling changes the
    // values behind them.
    const std::vector<std::string> promised = texts(find<TrainLayer>());
    const auto wasPromised = [&](const std::string& text) { return std::ranges::count(promised, text) > 0; };
    tap("image:train/train01");

    EXPECT_GT(goal->getLevel(), 1);
    EXPECT_TRUE(wasPromised(format("LV.%d", goal->getLevel())));
    // The price is what the player has lost: with 1000 coins before and 900 after, "100" must have
    // been among the previewed texts.
    EXPECT_TRUE(wasPromised(std::to_string(coins - store().selfInfo->silver_coin)));
    for (const cards::Stat stat : cards::statsOf(goal->getKind()))
        EXPECT_TRUE(wasPromised(std::to_string(cards::statAt(*goal, stat, goal->getLevel()))));
    EXPECT_EQ(cellOf(material).find(), nullptr);
    expectAgreement();

    tap("image:signin/gb01");
    EXPECT_EQ(find<TrainLayer>(), nullptr);
    EXPECT_NE(find<DetailLayer>(), nullptr);
}

TEST_P(CardJourney, AStarUpgradeConsumesTheChosenMaterial)
{
    // Card and material are the same blue card, so only their ids tell afterwards which of the two
    // was used up.
    const Ref<Card> card = idle(GetParam().blue);
    const Ref<Card> material = give(GetParam().blue);
    openDetail(card);
    tap("image:btn_evolve");
    expect("text=55级");
    expect("text=+15%");
    expectNo("text:当前卡牌未满级");
    tap("image:evolve/bt01");
    expect("text=需要材料卡才能进化");

    // The picker has the same rule as the page behind it: confirming with nothing chosen only asks
    // for a choice.
    tap("image:evolve/tj01");
    tap("image:replace/xz01");
    expect("text=请选择材料卡牌");
    pick(cellOf(material));
    wait(3);
    shot("picker");
    tap("image:replace/xz01");
    shot("chosen");
    tap("image:evolve/bt01");

    EXPECT_EQ(card->star, 1);
    EXPECT_EQ(store().getCardById(card->getKind(), material->id), nullptr);
    // The page has moved on to the next star: its bonus was +15% before and is +33% now, and the
    // condition on the level appears with it.
    expect("text=+33%");
    expect("text:等级需要达到55级");
    shot("upgraded");
    expectAgreement();
}

TEST_P(CardJourney, TheMenuSellsOneCardAndTheBulkSaleAsksBeforeRareOnes)
{
    // Two equal purple cards, one for the menu and one for the bulk sale, all in Refs since their
    // prices are read after they are sold.
    const Ref<Card> single = give(GetParam().purple);
    const Ref<Card> rare = give(GetParam().purple);
    const Ref<Card> common = give(GetParam().blue);
    const int coins = store().selfInfo->silver_coin;
    openCardsInBag();
    pick(cellOf(single));
    expect(format("text=%d", single->getTotalCoin()));
    wait(0.4f);
    shot("menu");
    tap("image:package/sell01");
    expectNo("class:MenuLayer");
    expectAgreement();

    tap("image:package/plcs01");
    pick(cellOf(rare));
    pick(cellOf(common));
    expect("text=出售卡牌2张  获得");
    expect(format("text=%d", rare->getTotalCoin() + common->getTotalCoin()));
    shot("bulk");
    // Forgets the earlier sale, so that the empty list below proves that declining the dialog sent
    // nothing.
    server().clearRequests();
    tap("image:package/cs01");
    tap("class:DialogLayer > class:Button#2");
    EXPECT_TRUE(server().requests().empty());
    tap("image:package/cs01");
    tap("class:DialogLayer > class:Button#1");

    // The purple price counts twice, for the menu sale and the bulk sale: at 300 for purple and
    // 100 for blue the player gains 700.
    EXPECT_EQ(store().selfInfo->silver_coin, coins + 2 * rare->getTotalCoin() + common->getTotalCoin());
    expectNo("text:出售卡牌");
    expectAgreement();
}

// With the empty prefix, the test names carry only the printed parameter, so each case must print
// as a distinct name.
INSTANTIATE_TEST_SUITE_P(, CardJourney, testing::Values(kPlayers, kShirts, kShorts), testing::PrintToStringParamName());

TEST_P(DressingJourney, ReplacingWornClothesShowsTheLossAndClosesBothScreens)
{
    const RoleCard* wearer = store().getRoleByPos(1);
    const Card* plain = give(GetParam().blue);
    // Attack and defence are added up so that one sum serves both kinds: the label speaks of
    // attack for shirts and of defence for shorts.
    const int before = store().totalAttack() + store().totalDefence();
    MainLayer::current()->showTeamInfo(0);
    tap(slotOf(store().getCardById(GetParam().kind, wearer->wornId(GetParam().kind))));
    tap("class:" + std::string(GetParam().kind == CardKind::Shirt ? "ShirtCardDetailLayer" : "ShortDetailLayer") +
        " > image:btn_replace");
    pick(cellOf(plain));
    shot("list");
    tap("image:replace/th01");

    EXPECT_EQ(wearer->wornId(GetParam().kind), plain->id);
    EXPECT_EQ(find<DetailLayer>(), nullptr);
    // The blue card must be weaker than the one it replaces, as the label has a fixed minus sign:
    // a total going from 500 to 480 shows "- 20".
    const int loss = before - store().totalAttack() - store().totalDefence();
    waitFor(format("text=%s- %d", GetParam().kind == CardKind::Shirt ? "进攻" : "防守", loss));
    expect(slotOf(plain));
    expectAgreement();
}

INSTANTIATE_TEST_SUITE_P(, DressingJourney, testing::Values(kShirts, kShorts), testing::PrintToStringParamName());

TEST_F(TeamCardJourney, ABenchedPlayerTakesAPosition)
{
    const RoleCard* leaving = store().getRoleByPos(1);
    const auto* joining = as<RoleCard>(idle(kPlayers.blue));
    MainLayer::current()->showTeamInfo(0);
    tap("image:btn_replace");
    // The list offers neither the player who is to leave nor the experience card.
    EXPECT_EQ(cellOf(leaving).find(), nullptr);
    EXPECT_EQ(cellOf(idle(kPlayers.experience)).find(), nullptr);
    tap("image:replace/th01");
    EXPECT_TRUE(server().requests("/card/roleCardPosReplace").empty());

    pick(cellOf(joining));
    shot("list");
    // A look at the details must not lose the choice: the next tap on the replace button relies on
    // the card picked before.
    tap("image:replace/xq01");
    tap("class:RoleCardDetailLayer > image:signin/gb01");
    tap("image:replace/th01");

    EXPECT_EQ(joining->card_pos, 1);
    EXPECT_EQ(leaving->card_pos, 0);
    EXPECT_EQ(find<ReplaceLayer>(), nullptr);
    // The two labels come one after the other: after 0.7 seconds only the attack shows, and the
    // defence follows within the next 0.7.
    wait(0.7f);
    expect("text:进攻- ");
    expectNo("text:防守- ");
    wait(0.7f);
    expect("text:防守- ");
    shot("labels");
    waitForNo("text:防守- ");
    expectAgreement();
}

TEST_F(TeamCardJourney, ShoesComeOffAndOthersGoOn)
{
    constexpr int kIdleShoes = 30046;
    const RoleCard* wearer = store().getRoleByPos(1);
    MainLayer::current()->showTeamInfo(0);
    tap("class:SelectShoesWidget");
    shot("detail");
    tap("image:detail/xx01");
    EXPECT_EQ(wearer->shoes_id, 0);
    expectNo("class:ShoeDetailLayer");
    expectAgreement();

    // With no shoes on, the same slot leads straight to the list instead of the details.
    tap("class:SelectShoesWidget");
    pick(shoesCell(kIdleShoes));
    shot("list");
    tap("image:replace/xq01");
    expectNo("image:detail/xx01"); // nobody wears this pair
    tap("image:detail/gb01");
    tap("image:replace/zb01");
    EXPECT_EQ(wearer->shoes_id, kIdleShoes);
    expectAgreement();

    tap("class:SelectShoesWidget");
    tap("image:replace/th01");
    pick(shoesCell(30001));
    // The details behind the list have a button with the same image, so the layer is named to
    // reach the list's own.
    tap("class:ReplaceShoesLayer > image:replace/th01");
    EXPECT_EQ(wearer->shoes_id, 30001);
    expectNo("class:ShoeDetailLayer");
    expectAgreement();
}

TEST_F(TeamCardJourney, TheBagTellsWhichShoesCanBeCombined)
{
    openBag("shoes");
    // Of this pair there are too few to combine, while of 30002 there are the three that it takes.
    pick(shoesCell(30046));
    expect("text=数量不足合成更高阶");
    shot("page");
    pick(shoesCell(30002));
    expect("text=" + store().getShoesName(30002) + " x3");
    expect("text=可以合成更高阶");

    tap("image=package/hc1.png");
    expect("class:MallLayer > class:EvolveShoesLayer");
    expectNo("class:PackageLayer");
}

} // namespace
