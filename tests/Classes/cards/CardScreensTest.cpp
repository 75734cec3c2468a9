/*
 * Drives the card screens by taps on a running scene and reads back what the practice server
 * received, what the store holds and what is on screen. The parameterised tests run once for
 * players, shirts and shorts, taking their card ids and levelling path from the case; the others
 * use fixed cards of the veteran role. A test puts a card in place with idle or give, opens a
 * screen, picks cells and taps buttons, then checks the result. Where a test holds an answer back
 * at the server, the order of hold, tap and release decides what it proves.
 */
#include "Classes/cards/CardBagPage.h"
#include "Classes/cards/CatalogueDetail.h"
#include "Classes/cards/ClothesDetailLayer.h"
#include "Classes/cards/ClothesEvolveLayer.h"
#include "Classes/cards/ClothesTrainLayer.h"
#include "Classes/cards/ReplaceRoleLayer.h"
#include "Classes/cards/RoleEvolveLayer.h"
#include "Classes/cards/RoleTrainLayer.h"
#include "Classes/cards/SellLayer.h"
#include "Classes/core/Core.h"
#include "Classes/select/SelectRoleList.h"
#include "Classes/select/SelectRoleWidget.h"
#include "tests/Classes/cards/CardsTest.h"
#include "tests/support/Agreement.h"

using namespace engine;

namespace {

// One path serves the three kinds here, unlike levelling, whose path differs by kind and so comes
// from the case.
constexpr char kUpgradePath[] = "/card/starUpgrade";
constexpr char kConfirm[] = "class:DialogLayer > class:Button#1";

// The openers take in the one difference that the shared tests would otherwise have to branch on:
// roles have screens of their own for levelling and upgrading, while shirts and shorts share the
// clothes ones.
class CardScreens : public EachKindTest {
protected:
    // A card that does not cast to RoleCard is taken for clothes, so the order of the two branches
    // matters.
    void openTraining(Card* card)
    {
        if (auto* player = as<RoleCard>(card))
            open(RoleTrainLayer::create(player));
        else
            open(ClothesTrainLayer::create(as<ClothesCard>(card)));
    }

    void openUpgrade(Card* card)
    {
        if (auto* player = as<RoleCard>(card))
            open(RoleEvolveLayer::create(player));
        else
            open(ClothesEvolveLayer::create(as<ClothesCard>(card)));
    }

    // Needs the upgrade screen open. The first tap opens the picker from the material slot, and
    // the last one confirms it; a card picked without that confirmation does not become the
    // material.
    void choose(const Card* material)
    {
        tap("image:evolve/tj01");
        pick(cellOf(material));
        tap("image:replace/xz01");
    }

    // The cell is found by the address of the record it shows, so the card must be the store's
    // own. With no list open this is false too, which is why a negative check only means something
    // after the screen has opened.
    static bool offers(const Card* card) { return cellOf(card).find() != nullptr; }
};

TEST_P(CardScreens, ConfirmingAnExpiredSessionSignsOutInsteadOfSendingAgain)
{
    openTraining(idle(GetParam().blue));
    pick(cellOf(idle(GetParam().experience)));
    // The uid is filled in first because its emptying is the proof of signing out; had it been
    // empty from the start, the last check would pass whatever happened.
    store().loginUid = "someone";
    server().expireSessions();
    tap("image:train/train01");
    tap(kConfirm);
    // The one request is the levelling that met the expired session. Confirming the dialog must
    // not add a second.
    EXPECT_EQ(server().requests(GetParam().trainPath).size(), 1u);
    EXPECT_EQ(store().loginUid, "");
}

TEST_P(CardScreens, LevellingOffersOnlyIdleMaterialAndWarnsOfRareCardsAndOfTheCap)
{
    Card* goal = idle(GetParam().blue);
    // One card brings up both warnings: purple makes it rare material, and the experience of 30
    // levels takes the goal to its cap as soon as it is picked.
    const Ref<Card> rare = give(GetParam().purple, 30);
    // The role in position 1 stands for material in use, whatever the kind: it is in the team
    // itself, and it wears the shirt and the shorts that the clothes cases look for.
    const RoleCard* starter = store().getRoleByPos(1);
    openTraining(goal);
    EXPECT_FALSE(offers(goal));
    EXPECT_FALSE(offers(goal->getKind() == CardKind::Role
                            ? starter
                            : store().getCardById(goal->getKind(), starter->wornId(goal->getKind()))));
    EXPECT_FALSE(offers(idle(GetParam().experience + 2))); // one that can only be sold

    pick(cellOf(rare));
    waitFor("text:已到达当前卡牌等级上限");
    tap("image:train/train01");
    expect(format("text:材料卡里包含了紫色或橙色%s卡牌", goal->traits().noun));
    // The first tap may only raise the question about rare cards. The request goes out after the
    // confirmation, with the bare id when a single card is swallowed.
    EXPECT_EQ(sent(GetParam().trainPath, "swallowCard"), "no request");
    tap(kConfirm);
    EXPECT_EQ(sent(GetParam().trainPath, "swallowCard"), std::to_string(rare->id));
}

TEST_P(CardScreens, AnUpgradeDeletesTheMaterialThatWasSentAndAnnouncesTheTotals)
{
    // Held by reference, since its kind and id are read again after the answer has made the store
    // drop it.
    const Ref<Card> first = give(GetParam().blue);
    const Ref<Card> second = give(GetParam().blue);
    int announcements = 0;
    runningScene()->observe("attackDefenceChange", [&] { ++announcements; });
    openUpgrade(idle(GetParam().blue));
    choose(first);
    // Holding the answer leaves time to put the second card into the slot while the request with
    // the first is on its way. On release the store must delete the card that was sent, not the
    // one the slot shows by then.
    server().hold(kUpgradePath);
    tap("image:evolve/bt01");
    choose(second);
    // After two choices the slot still has a single child, so the later card takes the earlier
    // one's place instead of lying over it.
    EXPECT_EQ(expect("image:evolve/tj01")->getChildren().size(), 1u);
    server().release(kUpgradePath);
    settle();

    EXPECT_EQ(store().getCardById(first->getKind(), first->id), nullptr);
    EXPECT_EQ(announcements, 1);
    expectAgreement();
}

// Each answer that carries the profile carries the count of mail, which the badge shows.
TEST_P(CardScreens, AnUpgradeBringsTheMailCountOfItsAnswer)
{
    const int told = mailComesUntold();

    const Ref<Card> material = give(GetParam().blue);
    openUpgrade(idle(GetParam().blue));
    choose(material);
    tap("image:evolve/bt01");
    settle();
    // The upgrade's answer must tell one mail more than the count known before it, and the badge
    // passes when the list of disagreements is empty.
    EXPECT_EQ(drive::lastMailCountTold(server().grants()), told + 1);
    EXPECT_EQ(drive::badgeDisagreements(server().player(), told + 1, clock::seconds()), std::vector<std::string>{});
}

TEST_P(CardScreens, ACardTappedInACancelledPickerIsNotConsumed)
{
    const Ref<Card> shown = give(GetParam().blue);
    const Ref<Card> other = give(GetParam().blue);
    openUpgrade(idle(GetParam().blue));
    choose(shown);
    tap("image:evolve/tj01");
    pick(cellOf(other));
    // This tap closes the picker without confirming, so the slot must keep the card chosen before
    // and the request must carry that one's id.
    tap("image:signin/gb01");
    tap("image:evolve/bt01");
    EXPECT_EQ(sent(kUpgradePath, "tid"), std::to_string(shown->id));
}

TEST_P(CardScreens, AnOrangeCardTakesAnyPurpleOneOfTheNextStar)
{
    Card* orange = give(GetParam().orange);
    // The orange card has star 0, so its next star is 1: the purple card given star 1 fits, and
    // this one, left at star 0, does not.
    const Card* tooFew = give(GetParam().purple);
    const Card* fitting = give(GetParam().purple, 1, 1);
    openUpgrade(orange);
    expect(format("text=任意1张1星紫色%s卡", orange->traits().noun));
    tap("image:evolve/tj01");
    EXPECT_TRUE(offers(fitting));
    EXPECT_FALSE(offers(tooFew));
}

TEST_P(CardScreens, TheLastStarAndAnUnknownQualityReadPastNoTable)
{
    Card* card = give(GetParam().blue, 1, 3);
    // Both qualities are written straight into the store's card, so the screen meets a combination
    // of star and quality for which it has no entry. It must then show no gain and offer no
    // material.
    for (const int quality : {0, 9}) {
        card->card_quality = quality;
        openUpgrade(card);
        expect("text=4星");
        expectNo("text:+");
        tap("image:evolve/tj01");
        expect("text=没有满足条件的材料卡");
    }
}

TEST_P(CardScreens, ScreensKeepTheirCardAliveAfterTheStoreDropsIt)
{
    Card* card = give(GetParam().blue);
    // The name is copied while the card is certain to exist. After the store drops it, the raw
    // pointer is not used again; the screens have to live off their own hold on the card.
    const std::string name = card->getName();
    open(DetailLayer::createFor(card));
    store().delCardById(card->getKind(), card->id);
    wait(0.1f);
    tap("image:btn_train");
    EXPECT_GT(std::ranges::count(texts(find<TrainLayer>()), name), 0);
}

TEST_P(CardScreens, ACatalogueCardOpensAsTheKindThatWasAskedForAndOnlyToLookAt)
{
    // Plays the screen that asked: the body, tag and data of the answer decide which detail is
    // built, and it is hung on this layer.
    struct Opener : BaseLayer {
        void parseData(const std::string& body, const std::string& tag, const Json& json) override
        {
            addChild(catalogue::detailFor(body, tag, json));
        }
    };
    Opener* opener = open(create<Opener>());
    // An item code without a catalogue must be turned down by the return value, before the request
    // for a real one is tried.
    EXPECT_FALSE(catalogue::request(ItemCode::None, 1, opener));
    ASSERT_TRUE(catalogue::request(traitsOf(GetParam().kind).itemCode, GetParam().purple, opener));
    settle();

    // Indexed by the kind's number, so the titles must stand in the order of CardKind: role,
    // shirt, shorts.
    constexpr const char* kTitles[] = {"image:roleDetail", "image:shirtDetail", "image:shortDetail"};
    expect(kTitles[static_cast<int>(GetParam().kind)]);
    expectNo("image:btn_train");
    shot("catalogue");
    tap("image:detail/gb01");
    EXPECT_EQ(find<DetailLayer>(), nullptr);
}

TEST_P(CardScreens, AnEmptyListShowsItsHelpBelowThePanel)
{
    // Clearing the three lists takes away the store's hold on the card, so the test needs its own
    // while the screen is opened on it.
    const Ref<Card> goal = idle(GetParam().blue);
    store().roleCards.clear();
    store().shirtCards.clear();
    store().shortsCards.clear();
    openTraining(goal);
    // World coordinates grow upwards, so a top edge smaller than the panel's bottom edge means
    // that the text lies wholly beneath it.
    EXPECT_LT(expect("text:当前还没有")->getWorldBox().top(), expect("image=train/bg.png")->getWorldBox().bottom());
    shot("empty");
}

// The empty first argument leaves out the prefix, and the names come from the case's output
// operator, so the tests end in player, shirt and shorts.
INSTANTIATE_TEST_SUITE_P(, CardScreens, testing::Values(kPlayers, kShirts, kShorts), testing::PrintToStringParamName());

TEST_F(CardsTest, ConfirmingARechargeOfferDoesNotSellAgain)
{
    constexpr char kPath[] = "/card/equipCardSell";
    // The refusal is what turns the confirmation into an offer to recharge; tapping it must lead
    // there and not repeat the sale, so the path keeps its single request.
    server().refuse(kPath, static_cast<int>(ResultCode::NotEnoughDiamonds));
    open(SellClothesCardLayer::create());
    const Card* shirt = idle(10101);
    const Card* shorts = idle(20101);
    pick(cellOf(shirt));
    pick(cellOf(shorts));
    tap("image:package/cs01");
    tap(kConfirm);
    EXPECT_EQ(server().requests(kPath).size(), 1u);
    // Shirts and shorts sold together travel in one request, each kind under its own key.
    EXPECT_EQ(sent(kPath, "jacket_equip"), std::to_string(shirt->id));
    EXPECT_EQ(sent(kPath, "pants_equip"), std::to_string(shorts->id));
}

TEST_F(CardsTest, AWornCardInTheBagIsNotSoldAndIsReplacedOnItsWearer)
{
    const RoleCard* wearer = store().getRoleByPos(1);
    openBag("clothes");
    pick(cellOf(idle(kShirts.orange)));
    pick(cellOf(store().getShirtById(wearer->jacket_id)));
    // The second pick must replace the menu of the first, not open another beside it; the next
    // taps then act on the worn shirt.
    EXPECT_EQ(count("class:MenuLayer"), 1);
    tap("image:package/sell01");
    expect("text=已上阵卡牌不能出售");

    tap("image:package/info01");
    tap("image:btn_replace");
    // The same shirt also has a cell in the bag underneath. The lookup prefers the topmost list
    // that shows it, so this picks it in the replacement screen.
    pick(cellOf(idle(kShirts.orange)));
    tap("image:replace/th01");
    EXPECT_EQ(sent("/card/jacketCardReplace", "role_card"), std::to_string(wearer->id));
    expectAgreement();
}

// Each answer that carries the profile carries the count of mail, which the badge shows.
TEST_F(CardsTest, AReplacementOfClothesBringsTheMailCountOfItsAnswer)
{
    const int told = mailComesUntold();

    const RoleCard* wearer = store().getRoleByPos(1);
    openBag("clothes");
    pick(cellOf(store().getShirtById(wearer->jacket_id)));
    tap("image:package/info01");
    tap("image:btn_replace");
    pick(cellOf(idle(kShirts.orange)));
    // Still the old count before the confirming tap, so the rise by one can only come from the
    // replacement's own answer.
    EXPECT_EQ(drive::lastMailCountTold(server().grants()), told);
    tap("image:replace/th01");
    EXPECT_EQ(drive::lastMailCountTold(server().grants()), told + 1);
    EXPECT_EQ(drive::badgeDisagreements(server().player(), told + 1, clock::seconds()), std::vector<std::string>{});
}

TEST_F(CardsTest, ABagOfTwentyThousandCardsBuildsTheCellsOnScreenAndLeavesAtOnce)
{
    // The store gets copies of the veteran's cards, outside the team.
    Vector<RoleCard>& stored = store().roleCards;
    // Taken before the loop, because the list grows while it is copied from. With 3 kinds, the ids
    // 1, 2, 3, 4 copy the entries 1, 2, 0, 1, so the copies never copy one another.
    const std::size_t kinds = stored.size();
    for (int id = 1; stored.size() < 20'000; ++id) {
        const Ref<RoleCard> copy = makeRef<RoleCard>(*stored[static_cast<std::size_t>(id) % kinds]);
        copy->id = 10'000'000 + id;
        copy->card_pos = 0;
        stored.push_back(copy);
    }
    tap("image=home/btn_bag.png");
    auto* list = find<SelectRoleList>();
    const auto built = [list] {
        return std::ranges::count_if(findAll<SelectRoleWidget>(list),
                                     [](const SelectRoleWidget* cell) { return cell->isBuilt(); });
    };
    // A cell exists for each card, but only those near the visible part may have built their
    // contents; the gap between the two numbers is what keeps the list quick.
    EXPECT_EQ(findAll<SelectRoleWidget>(list).size(), 20'000u);
    EXPECT_LT(built(), 100);
    shot("top");

    list->jumpToPercent(60);
    wait(0.1f);
    // The bound is twice the earlier one, which leaves room for the cells already built at the top
    // besides those at the new place.
    EXPECT_LT(built(), 200);
    shot("far");
    tap("image=home/tab_home.png");
    expectNo("class:SelectRoleList");
}

TEST_F(CardsTest, TheMenuOpensOverTheTappedCardAlthoughAShirtHasItsId)
{
    Card* shorts = idle(kShorts.blue);
    // With the ids made equal, a search by id alone could land on the shirt. The menu must be
    // level with the tapped cell, to within half a unit.
    shorts->id = idle(kShirts.orange)->id;
    tap("image=home/btn_bag.png");
    tap("image=package/clothes.png");
    pick(cellOf(shorts));
    EXPECT_NEAR(expect("image:package/info01")->getWorldBox().centre().y,
                expect(cellOf(shorts))->getWorldBox().centre().y, 0.5);
}

TEST_F(CardsTest, EachMaterialIsRoundedDownAndEqualThresholdsAreAFullBar)
{
    const auto material = makeRef<ShirtCard>();
    material->total_exp = 3;
    material->exp_exchange = 50;
    // The same material is counted twice, and each is rounded down before the adding: 1 and 1 make
    // 2.
    EXPECT_EQ(cards::levellingCost({material, material}), 2);
    EXPECT_EQ(cards::levellingExp({material, material}), 2);

    const Card* capped = idle(kShirts.blue);
    const auto row = [&](int level) {
        return store().getLevelConfigBy(level, capped->card_quality, LevelConfig::kClothesKind);
    };
    // Equal thresholds leave a span of zero between levels 50 and 51, so the share of the bar
    // cannot be had by dividing by it. The preview must stay at level 50 and call the bar full.
    row(51)->j = row(50)->j;
    const cards::LevelPreview preview = cards::previewLevel(*capped, 1);
    EXPECT_EQ(preview.level, 50);
    EXPECT_EQ(preview.percent, 100);
}

TEST_F(CardsTest, TheTutorialLeadsFromADetailThroughLevellingAndOut)
{
    int advances = 0;
    runningScene()->observe("loadNextGuide", [&] { ++advances; });
    // The exchange has two steps: the request message makes the screen answer with the place to
    // point at, as centre and size, and the bare hook then does what a tap there would do. The box
    // is read before acting, since the action may close the screen.
    const auto pointAndAct = [&](const std::string& hook, const Target& target) {
        std::string answer;
        runningScene()->observe(hook + "Res", [&answer](Object* text) { answer = Text::of(text); });
        post(hook + "Req");
        const Rect box = expect(target)->getWorldBox();
        EXPECT_EQ(answer, format("%f,%f,%f,%f", box.centre().x, box.centre().y, box.size.width, box.size.height));
        post(hook);
        settle();
    };

    // With automatic closing on, the detail has to be gone once levelling has opened from it,
    // which is checked after the first step.
    open(ClothesDetailLayer::create(as<ClothesCard>(give(kShorts.blue))))->setAutoClose(true);
    pointAndAct("shortdetailtrain", "image:btn_train");
    EXPECT_EQ(find<DetailLayer>(), nullptr);
    pick(cellOf(idle(kShorts.experience)));
    pointAndAct("shorttrain", "image:train/train01");
    pointAndAct("close", "image:signin/gb01");
    EXPECT_EQ(find<TrainLayer>(), nullptr);
    // Three hooks were acted on, and each moves the tutorial on by one.
    EXPECT_EQ(advances, 3);
}

TEST_F(CardsTest, AnEmptyPositionIsFilledByItsNumber)
{
    // There is no role to replace, so the screen can learn the position only from setPos, and the
    // request must carry that number.
    ReplaceRoleLayer* screen = ReplaceRoleLayer::create(nullptr);
    screen->setPos(7);
    open(screen);
    pick(cellOf(idle(kPlayers.blue)));
    post("rolereplace");
    settle();
    EXPECT_EQ(sent("/card/roleCardPosReplace", "pos"), "7");
    expectAgreement();
}

} // namespace
