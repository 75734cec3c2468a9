// Compounding, the exchanges, the bag and the album, by taps, each time until the client and the server agree.
#include "Classes/cards/ClothesDetailLayer.h"
#include "Classes/compound/CompoundLayer2.h"
#include "Classes/compound/ExchangeLayer.h"
#include "Classes/core/Core.h"
#include "Classes/core/WaitDialog.h"
#include "Classes/data/Fragments.h"
#include "Classes/data/RecordList.h"
#include "Classes/select/SelectWidget.h"
#include "Classes/shop/MallLayer.h"
#include "Classes/team/FormationLayer.h"
#include "tests/Classes/cards/CardsTest.h"
#include "tests/support/Superseded.h"

using namespace engine;

namespace {

// Plays compounding, the exchanges, box opening and the album by taps, then compares the client's
// store with the player saved on the practice server. CompoundJourney has the shared steps:
// finding a cell by its record, setting the materials on the server, and comparing the stock.
// WornCompounding builds on it for clothes that a player is wearing, and runs once for shirts and
// once for shorts. Tests of late answers hold a path, act or leave the screen while the request is
// out, then release it and settle before they check.
constexpr char kCompoundButton[] = "image=compound/icon2-1.png";
constexpr char kConfirm[] = "image:talk/qd01";

class CompoundJourney : public CardsTest {
protected:
    void openShopTab(const char* tab)
    {
        tap("image=home/tab_mall.png");
        tap(format("image=mall/tab_%s.png", tab));
    }

    // Cells are matched by the address of the record they carry, not by its id, and only among the
    // widgets that exist now. The tab that lists the record must therefore be open, otherwise the
    // target is empty.
    static Target cellFor(const BaseModel* record)
    {
        const auto cells = findAll<SelectWidget>();
        const auto found = std::ranges::find(cells, record, &Node::getUserObject<BaseModel>);
        return found == cells.end() ? nullptr : static_cast<Node*>(*found);
    }

    static Target formulaCell(int fid) { return cellFor(records::find(store().getFormulas2(), &Formula2::fid, fid)); }

    /// From the bag's formula for a purple shirt, with a new blue shirt of level 50 chosen and materials enough.
    Card* chooseABlueShirtToCompound()
    {
        // Of the two places with this icon on the board, the first leads to the cards and the
        // second to the formulas. The formula already came along from the bag, so only the card is
        // chosen here.
        Card* blue = give(kShirts.blue, 50);
        setMaterials(500);
        openBag("dj");
        pick(formulaCell(71001));
        tap("image=package/hc1.png");
        tap("image=compound/icon1.png#1");
        pick(cellOf(blue));
        tap("image:replace/xz01");
        return blue;
    }

    /// What the player at the position wears.
    static ClothesCard* wornAt(int position, CardKind kind)
    {
        // The id is read from the player on each call, so after a compounding this finds the new
        // card, and nothing while the player wears none. The position must be filled, as the
        // player is used unchecked.
        const RoleCard* player = store().getRoleByPos(position);
        return store().getClothesById(kind, kind == CardKind::Shirt ? player->jacket_id : player->pants_id);
    }

    void setMaterials(int count)
    {
        // Both lists are replaced whole, so whatever else the player had in them is gone. A count
        // of 0 keeps the entries but leaves nothing to spend.
        server().editPlayer([=](practice::Player& player) {
            player.materials = {{1, count}, {2, count}, {3, count}};
            player.cardFragments = {{10201, count}, {20201, count}};
        });
    }

    // The default argument is evaluated at the call, so a failure can be reported at the test's
    // line and not here.
    void expectSameStock(Where where = Where::current())
    {
        expectAgreement(where);
        // One copy serves all comparisons below, so they speak of the same moment.
        const practice::Player saved = server().player();
        EXPECT_EQ(store().selfInfo->stone, saved.diamonds);
        EXPECT_EQ(store().selfInfo->points_n, saved.arenaPoints);
        for (const FragmentKind& kind : fragmentKinds())
            EXPECT_EQ(store().getFragmentCountByType(kind.code),
                      practice::countIn(saved.fragments, static_cast<int>(kind.code)))
                << kind.name;
        // The loop follows the client's list: each box it holds must have the count that the
        // server saved.
        for (const BoxItem* box : store().boxes)
            EXPECT_EQ(box->num, practice::countIn(saved.boxes, box->id));
        for (const Formula2* formula : store().getFormulas2())
            EXPECT_EQ(formula->num, practice::countIn(saved.formulas, formula->fid));
    }
};

// The worn card is looked up anew by each check, because compounding replaces it with another
// card. Tests call prepare first, which leaves the board open with a formula chosen.
class WornCompounding : public CompoundJourney, public testing::WithParamInterface<KindCase> {
protected:
    /// This player wears the blue clothes for which the veteran has formulas.
    static constexpr int kWearer = 7;

    static ClothesCard* worn() { return wornAt(kWearer, GetParam().kind); }

    // Choosing a formula makes the board ask the server for its needs, so a test that wants this
    // to fail must refuse /comp/formula before the call.
    void chooseFormula()
    {
        tap("image=compound/icon1.png#2");
        shot("formulas");
        tap("image=compound/selectText.png");
    }

    void prepare(int materials)
    {
        setMaterials(materials);
        tap("image=home/tab_team.png");
        wait(1);
        // Positions count from 1 and the formation's index from 0, so position 7 is index 6.
        find<FormationLayer>()->swith2Index(kWearer - 1);
        tap(slotOf(worn()));
        tap("image=team/compound1.png");
        chooseFormula();
    }

    void expectTeamShowsPurple()
    {
        // An assertion leaves only this helper, which is enough to keep the lines below from using
        // a card that is not there.
        ASSERT_NE(worn(), nullptr);
        EXPECT_EQ(worn()->card_id, GetParam().purple);
        EXPECT_EQ(find<ClothesDetailLayer>(), nullptr);
        expect(slotOf(worn()));
        // The totals on the screen must already include the new card, not only those in the store.
        expect(format("class:TeamTotals > text=%d", store().totalAttack()));
        expect(format("class:TeamTotals > text=%d", store().totalDefence()));
        expectSameStock();
    }
};

TEST_P(WornCompounding, DiamondsMakeUpForMaterialsAndARetryStillDressesTheWearer)
{
    // With no materials, the button first asks whether to pay with diamonds, hence the confirming
    // tap after it.
    prepare(0);
    shot("board");
    server().refuse("/comp/compPurple", 1);
    tap(kCompoundButton);
    tap(kConfirm);
    // The clothes are off when the compounding is refused. The retry can therefore no longer tell
    // from the card who wore it, and must still dress that player.
    EXPECT_EQ(worn(), nullptr);

    server().restore("/comp/compPurple");
    tap(kCompoundButton);
    tap(kConfirm);
    closeReveal();
    EXPECT_EQ(sent("/comp/compPurple", "buy"), "1");
    expectTeamShowsPurple();
}

TEST_P(WornCompounding, WithEverythingAtHandTheCardIsCompoundedWhereItIsWorn)
{
    prepare(500);
    // Clears what opening the board has sent, so the check below covers the compounding alone.
    server().clearRequests();
    tap(kCompoundButton);
    closeReveal();
    // Compounding in place needs no separate request to take the card off or put the new one on.
    // No dialog is confirmed either, since nothing has to be bought.
    EXPECT_TRUE(server().requests("/card/jacketCardReplace").empty() &&
                server().requests("/card/pantsCardReplace").empty());
    expectTeamShowsPurple();
}

TEST_P(WornCompounding, AnAnswerThatGrantsNothingDressesNobody)
{
    prepare(0);
    // The code reports success but the data holds no card, so there is nothing to put on the
    // player, and the board must still close.
    server().replace("/comp/compPurple", R"({"code":0,"data":{}})");
    tap(kCompoundButton);
    tap(kConfirm);
    EXPECT_EQ(worn(), nullptr);
    EXPECT_EQ(find<CompoundLayer2>(), nullptr);
}

TEST_P(WornCompounding, AFormulaWhoseNeedsAreUnknownIsNeitherShownNorCompounded)
{
    prepare(0);
    // The formula can be chosen, but its needs never arrive. The board must then show no amounts,
    // and must not take unknown needs for needs that are met.
    server().refuse("/comp/formula", 1);
    chooseFormula();
    expect("text=特定配方");
    expectNo("image=icon/middle/pf.png");
    expectNo("class:CompoundLayer2 > text:/个");
    shot("unknown");
    tap(kCompoundButton);
    expect("text=材料或配方不足");
    // "no request" is what sent gives when the path was never asked, so the button was stopped on
    // the client.
    EXPECT_EQ(sent("/comp/compPurple", "buy"), "no request");

    // With the needs known, the same choice leads to the offer to pay, because the player still
    // has no materials.
    server().restore("/comp/formula");
    chooseFormula();
    tap(kCompoundButton);
    expect("text:是否花费");
}

INSTANTIATE_TEST_SUITE_P(, WornCompounding, testing::Values(kShirts, kShorts), testing::PrintToStringParamName());

TEST_F(CompoundJourney, FromTheBagAFormulaTakesFragmentsAndOnlyAGrownCard)
{
    openBag("dj");
    pick(formulaCell(72001));
    shot("items");
    tap("image=package/hc1.png");
    tap(kCompoundButton);
    expect("text=材料或配方不足");

    tap("image=compound/shortIcon.png");
    tap("image=mall/assignFragText.png#1");
    tap("image=mall/formulaText.png#1");
    // The formula costs 45 fragments, so the 152 left were 197 before that trade.
    expect("text=45碎片换1配方,碎片152 配方2");
    shot("offers");
    tap("class:AssignExchangeLayer > image:signin/gb01");
    expect("text=1/10");

    // A blue card below level 50 already in the store, since only a card of full level may be
    // compounded. The refusal must leave the stock as it was.
    const Card* young = records::findIf(
        store().shortsCards, [](const ShortsCard& card) { return card.card_id == kShorts.blue && card.level < 50; });
    tap("image=compound/icon1.png#1");
    pick(cellOf(young));
    tap("image:replace/xz01");
    tap(kCompoundButton);
    expect("text=蓝色满级球队球裤才能合成");
    expectSameStock();
}

TEST_F(CompoundJourney, FromTheCardMenuAnIdleCardIsCompoundedAndTheBagFollows)
{
    // The compounding consumes this card, but its cell is asked for at the end, so the Ref keeps
    // it alive.
    const Ref<Card> blue = give(kShirts.blue, 50);
    openBag("clothes");
    pick(cellOf(blue));
    tap("image:package/info01");
    tap("image=team/compound1.png");
    // Coming from a card, the board already has it and lacks the formula, so tapping the card's
    // place asks for a formula instead of opening a list.
    tap("image=compound/icon1.png#1");
    expect("text=请选择特定配方");
    tap("image=compound/icon11.png#4");
    expect("text=请先选择配方");
    tap("image=icon/middle/qhy.png");
    expect("text:可在竞技场中使用积分兑换");
    tap(kConfirm);
    expectNo("class:DialogLayer");

    tap("image=compound/icon1.png#2");
    tap("image=compound/selectText.png");
    tap(kCompoundButton);
    // Declining the price must send nothing. The second tap on the button then shows that the
    // board can still be used.
    tap("image:talk/sl01");
    EXPECT_EQ(sent("/comp/compPurple", "eid"), "no request");
    tap(kCompoundButton);
    tap(kConfirm);
    closeReveal();
    EXPECT_EQ(find<ClothesDetailLayer>(), nullptr);
    expectNo(cellOf(blue));
    // The new shirt is the last in the store's list, and the bag must show it without being opened
    // again.
    expect(cellOf(store().shirtCards.back()));
    expectSameStock();
}

TEST_F(CompoundJourney, TheCardThatWasSentIsConsumedWhateverFormulaIsChosenMeanwhile)
{
    const Ref<Card> blue = chooseABlueShirtToCompound();

    // Keeps the compounding unanswered while another formula is chosen. The answer has to be
    // applied to the shirt that was sent, not to what the board shows when it arrives.
    server().hold("/comp/compPurple");
    tap(kCompoundButton);
    tap("image=compound/icon1.png#2");
    tap("image=compound/selectText.png#2");
    // Proves that the other choice was really made before the answer is let through; otherwise the
    // test would pass without its point.
    ASSERT_EQ(sent("/comp/formula", "fid"), "72001");
    server().release("/comp/compPurple");
    closeReveal();
    expectNo("class:CompoundLayer2");
    expect("class:PackageLayer");
    expectSameStock();
}

TEST_F(CompoundJourney, TheBoxThatWasTappedIsOpened)
{
    openBag("dj");
    pick(cellFor(store().getBoxById(1)));
    wait(1);
    driver().tap("image=package/open1.png");
    // The other box is tapped directly after the open button, so the selection changes while the
    // first box is being opened. The id sent and the count must still be those of box 1.
    driver().tap(cellFor(store().getBoxById(2)));
    closeReveal();
    EXPECT_EQ(sent("/box/openBox", "id"), "1");
    EXPECT_EQ(store().getBoxById(1)->num, 2);
    expectSameStock();

    // An answer that is not JSON must end in an error message and not in a reveal.
    server().replace("/box/openBox", "<html>");
    pick(cellFor(store().getBoxById(1)));
    tap("image=package/open1.png");
    waitFor("text=未知错误");
    expectNo("class:GetCardLayer");
}

TEST_F(CompoundJourney, ABoxAGiftCodeOrACompoundAnsweredAfterItsScreenHasGoneIsKeptButRevealsNothing)
{
    // Each entry sends its request and leaves the screen while the path is held, so the loop below
    // can treat the three alike.
    const struct {
        const char* name;
        const char* path;
        std::function<void()> askAndLeave;
    } asks[] = {
        {"box", "/box/openBox",
         [this] {
             openBag("dj");
             pick(cellFor(store().getBoxById(1)));
             tap("image=package/open1.png");
             // The box opens on the scene before it is asked for.
             waitUntil([this] { return !server().requests("/box/openBox").empty(); });
             // The dialog stays up as long as the request is held. Closing it by hand lets the
             // next tap reach the tabs and leave the screen.
             WaitDialog::close();
             tap("image=home/tab_mall.png");
         }},
        {"gift code", "/act/giftCard",
         [this] {
             tap("image=home/tab_home.png");
             tap("image=home/btn_set.png");
             typeInto("class:EditBox", "BRIVANTA");
             tap("image=setting/dui01.png");
             WaitDialog::close();
             tap("class:SettingLayer > image:signin/gb01");
         }},
        {"compound", "/comp/compPurple",
         [this] {
             chooseABlueShirtToCompound();
             tap(kCompoundButton);
             WaitDialog::close();
             tap("image=home/tab_mall.png");
         }},
    };
    for (const auto& [name, path, askAndLeave] : asks) {
        SCOPED_TRACE(name);
        // The request count below must be that of this round only, and the path must be held
        // before the request goes out.
        server().clearRequests();
        server().hold(path);
        askAndLeave();
        // Without exactly one request out, releasing the path would show nothing about a late
        // answer.
        ASSERT_EQ(server().requests(path).size(), 1u);
        server().release(path);
        settle();
        expectNo("class:GetCardLayer");
        // The missing reveal must not mean a lost grant: the store has to hold what the server
        // gave.
        expectSameStock();
    }
}

TEST_F(CompoundJourney, AnExchangeOrACombineAnsweredAfterItsTabHasGoneStillCounts)
{
    const struct {
        const char *tab, *path, *button;
    } trades[] = {
        {"exchange", "/card/exchange", "image=mall/zi01.png#3"},
        {"evolve", "/card/shoesCombine", "image=mall/btn_evolve.png#2"},
    };
    // Holds everything that either trade can change on the server, so one comparison serves both.
    const auto stock = [this] {
        const practice::Player player = server().player();
        return std::tuple(player.fragments, player.idleShoes, player.cards.size());
    };
    for (const auto& [tab, path, button] : trades) {
        SCOPED_TRACE(tab);
        const auto before = stock();
        server().hold(path);
        openShopTab(tab);
        tap(button);
        tap("image=home/tab_home.png");
        server().release(path);
        settle();

        // If the server had refused the trade, client and server would agree anyway, so the stock
        // must first be seen to change.
        ASSERT_NE(stock(), before) << "the server refused";
        expectSameStock();
        expectNo("class:GetCardLayer");
    }
}

TEST_F(CompoundJourney, FragmentsBecomeACardOrASpecificFragment)
{
    openShopTab("exchange");
    shot("tab");
    tap("image=mall/zi01.png#3");
    closeReveal();
    EXPECT_EQ(sent("/card/exchange", "type"), "12");
    expect("text=碎片:40/40");

    tap("image=mall/shirtText.png");
    tap("image=mall/assignFragText.png#1");
    EXPECT_EQ(sent("/frag/excFrag", "type"), "7");
    // The special fragment costs 3 common ones, so 197 are left of 200, and the first special one
    // is counted.
    expect("text=3碎片换1特殊碎片,碎片197 特殊1");
    tap("class:AssignExchangeLayer > image:signin/gb01");
    expectNo("class:AssignExchangeLayer");
    shot("after");
    expectSameStock();
}

TEST_F(CompoundJourney, PointsBuyGoodsUpToTheDailyLimit)
{
    tap("image:home/tab_ladder");
    tap("image=ladder/exchange1.png");
    // Taps on past the daily limit: a tap beyond it only brings the message, and the points stay
    // at 1800.
    for (int attempt = 0; attempt < 3; ++attempt)
        tap("image=ladder/btn_exc1.png#1");
    expect("text=今日兑换次数已用完");
    expect("class:ScoreExchange > text=1800");
    wait(3);
    shot("goods");
    tap("class:ScoreExchange > image:signin/gb01");
    // The page behind must show the new points too once the exchange is closed.
    expect("text:1800");
    expectSameStock();
}

TEST_F(CompoundJourney, ThreeIdlePairsBecomeOneOfTheNextLevel)
{
    openShopTab("evolve");
    shot("tab");
    // One button for each kind of shoes that can be combined. The second is for 30002, and once
    // its pairs are used up its button goes, which leaves 3.
    EXPECT_EQ(count("image=mall/btn_evolve.png"), 4);
    tap("image=mall/btn_evolve.png#2");
    closeReveal();
    EXPECT_EQ(sent("/card/shoesCombine", "src_type"), "30002");
    EXPECT_EQ(count("image=mall/btn_evolve.png"), 3);
    tap("class:EvolveShoesLayer > image=home/green.png#5");
    tap("class:ShoeDetailLayer > image:signin/gb01");
    expectNo("class:ShoeDetailLayer");
    expectSameStock();
}

TEST_F(CompoundJourney, AMissingShoesConfigurationBlocksOnlyForAWhile)
{
    // Empties the store's configurations and keeps them for later, so the tab opens with nothing
    // to build its rows from.
    const auto configs = std::exchange(store().shoesConfigs, {});
    openShopTab("evolve");
    expect("class:WaitDialog");
    waitForNo("class:WaitDialog", 11);
    // Put back without any request or tap: the open tab has to notice them by itself.
    store().shoesConfigs = configs;
    waitFor("text=一级球鞋");

    // The second case is leaving the tab while it still waits: the dialog belongs to that wait and
    // must go with the tab.
    store().shoesConfigs.clear();
    tap("image=mall/tab_exchange.png");
    tap("image=mall/tab_evolve.png");
    expect("class:WaitDialog");
    // Called on the layer itself, as the wait dialog is still up over the tabs.
    find<MallLayer>()->tabAction(MallLayer::kDrawTab);
    expectNo("class:WaitDialog");
}

TEST_F(CompoundJourney, TheAlbumFetchesEachCatalogueOnceAndOpensItsEntries)
{
    const std::array<std::array<std::string, 3>, 3> visits{{
        {"clothes", "SelectWidget_clothesAlbum", "ShirtCardDetailLayer"},
        {"shoes", "SelectWidget_shoesAlbum", "ShoeDetailLayer"},
        {"role", "SelectWidget_roleAlbum", "RoleCardDetailLayer"},
    }};
    tap("image=home/btn_album.png");
    for (const auto& [tab, cell, detail] : visits) {
        tap("image=package/" + tab + ".png");
        shot(tab);
        tap("class:" + cell + "#1");
        tap("class:" + detail + " > image:signin/gb01");
    }
    // Counts the requests for the players' catalogue over the whole visit to the album, so
    // fetching it again on a change of tab would fail here.
    EXPECT_EQ(server().requests("/card/roleCardMap").size(), 1u);
    tap("class:AlbumLayer > image:signin/gb01");
    expectNo("class:AlbumLayer");
}

TEST_F(CompoundJourney, AnAlbumEntryOpensAsItsOwnKindWhateverIsTappedMeanwhile)
{
    tap("image=home/btn_album.png");
    tap("image=package/clothes.png");
    // Holds the answers so that both entries are tapped before either opens. The first is a shirt
    // and the last a pair of shorts, so an answer opened as the latest tapped kind would give two
    // layers of one class.
    server().hold("/card/equipDetail");
    tap("class:SelectWidget_clothesAlbum#1");
    tap("class:SelectWidget_clothesAlbum#-1");
    server().release("/card/equipDetail");
    settle();
    EXPECT_EQ(count("class:ShirtCardDetailLayer"), 1);
    EXPECT_EQ(count("class:ShortDetailLayer"), 1);
}

TEST_F(CompoundJourney, TheFirstScreenDoesWithoutACardsPictures)
{
    // The picture is missing on purpose; without this line the failed load would count against the
    // test.
    allowMissing("*shirts/unknown.png");
    ClothesCard* blue = wornAt(9, CardKind::Shirt);
    blue->pic = "unknown";
    drive::openSuperseded("CompoundLayer", format(R"({"mode":1,"id":%d})", blue->id));
    settle();
    // The place for the picture stays empty, while the formula's count beside it shows that the
    // rest of the board was still built.
    EXPECT_TRUE(expect("image=compound/image1.png")->getChildren().empty());
    expect("text=0/1");
}

TEST_F(CompoundJourney, TheFirstScreenExchangesAFormulaAndCompoundsAWornCard)
{
    constexpr int kWearer = 9;
    setMaterials(0);
    // This card is consumed below, so the final check looks up the worn one again instead of using
    // the pointer.
    const ClothesCard* blue = wornAt(kWearer, CardKind::Shirt);
    drive::openSuperseded("CompoundLayer", format(R"({"mode":1,"id":%d})", blue->id));
    settle();
    shot("board");
    expect("text=0/1");
    expect("text=高级面料");

    tap("image=icon/middle/pf.png");
    // The first tap comes before a team is chosen and must only ask for one; the same button works
    // after the team is tapped.
    tap("image=material/icon10.png#1");
    expect("text=请先选择球队");
    tap("image=material/icon5-1.png#1");
    tap("image=material/icon10.png#1");
    expect("text=185");
    wait(3);
    shot("teams");
    tap("class:MaterialLayer > image:signin/gb01");
    // The board behind has taken in the new formula: it said 0/1 before the exchange.
    expect("text=1/1");

    tap(kCompoundButton);
    tap(kConfirm);
    closeReveal();
    EXPECT_EQ(wornAt(kWearer, CardKind::Shirt)->card_quality, 3);
    expectNo("class:CompoundLayer");
    expectSameStock();
}

} // namespace

TEST_F(CompoundJourney, ATutorialExchangeAnsweredAfterItsPageHasGoneStartsNoGuideLater)
{
    // What the tutorial has the player train with.
    give(10901);
    give(20901);
    // Gives enough fragments of both kinds for the exchanges below, since a refused one would
    // never reach the reveal.
    server().editPlayer([](practice::Player& player) {
        for (const ItemCode fragment : {ItemCode::GeneralShirtFragment, ItemCode::GeneralShortsFragment})
            player.fragments[static_cast<int>(fragment)] = 60;
    });
    Node* page = open(ExchangeLayer::create());
    // The tutorial's two taps: the shirt, answered at once, and the shorts, answered once the page has gone.
    post("exchangeButton");
    closeReveal();
    // Held only after the shirt's reveal has closed, so it is the shorts' answer alone that finds
    // its page gone.
    server().hold("/card/exchange");
    post("exchangeButton2");
    page->removeFromParent();
    server().release("/card/exchange");
    settle();
    // Both exchanges must have been sent; otherwise no late answer was tested.
    ASSERT_EQ(server().requests("/card/exchange").size(), 2u);

    // The next reveal to close would start the guide about wearing the new shirt, over whatever is there then.
    open(ExchangeLayer::create());
    // A further exchange brings a reveal to close, which is the moment when a guide left over from
    // the removed page would start.
    post("exchangeButton");
    closeReveal();
    wait(1);
    expectNo("class:GuideLayer");
}
