// Compounding, the exchanges, the bag and the album, by taps, each time until the client and the server agree.
#include "Classes/cards/ClothesDetailLayer.h"
#include "Classes/compound/CompoundLayer2.h"
#include "Classes/core/Core.h"
#include "Classes/data/Fragments.h"
#include "Classes/data/RecordList.h"
#include "Classes/select/SelectWidget.h"
#include "Classes/widgets/GetCardLayer.h"
#include "tests/Classes/cards/CardsTest.h"
#include "tests/support/Superseded.h"

using namespace engine;

namespace {

constexpr char kCompoundButton[] = "image=compound/icon2-1.png";
constexpr char kConfirm[] = "image:talk/qd01";

class CompoundJourney : public CardsTest {
protected:
    void closeReveal()
    {
        waitFor<GetCardLayer>();
        waitUntil([this] {
            driver().tap(windowSize().centre());
            return !find<GetCardLayer>();
        });
    }

    void openShopTab(const char* tab)
    {
        tap("image=home/tab_mall.png");
        tap(format("image=mall/tab_%s.png", tab));
    }

    void openItems()
    {
        tap("image=home/btn_bag.png");
        shot("bag");
        tap("image=package/dj.png");
    }

    static Target cellFor(const BaseModel* record)
    {
        const auto cells = findAll<SelectWidget>();
        const auto found = std::ranges::find(cells, record, &Node::getUserObject<BaseModel>);
        return found == cells.end() ? nullptr : static_cast<Node*>(*found);
    }

    /// What the player at the position wears.
    static ClothesCard* wornAt(int position, CardKind kind)
    {
        const RoleCard* player = store().getRoleByPos(position);
        return store().getClothesById(kind, kind == CardKind::Shirt ? player->jacket_id : player->pants_id);
    }

    void setMaterials(int count)
    {
        server().editPlayer([=](practice::Player& player) {
            player.materials = {{1, count}, {2, count}, {3, count}};
            player.cardFragments = {{10201, count}, {20201, count}};
        });
    }

    void expectSameStock(Where where = Where::current())
    {
        expectAgreement(where);
        const practice::Player saved = server().player();
        EXPECT_EQ(store().selfInfo->stone, saved.diamonds);
        EXPECT_EQ(store().selfInfo->points_n, saved.arenaPoints);
        for (const FragmentKind& kind : fragmentKinds())
            EXPECT_EQ(store().getFragmentCountByType(kind.code),
                      practice::countIn(saved.fragments, static_cast<int>(kind.code)))
                << kind.name;
        for (const BoxItem* box : store().boxes)
            EXPECT_EQ(box->num, practice::countIn(saved.boxes, box->id));
        for (const Formula2* formula : store().getFormulas2())
            EXPECT_EQ(formula->num, practice::countIn(saved.formulas, formula->fid));
    }
};

class WornCompounding : public CompoundJourney, public testing::WithParamInterface<KindCase> {
protected:
    /// This player wears the blue clothes for which the veteran has formulas.
    static constexpr int kWearer = 7;

    static ClothesCard* worn() { return wornAt(kWearer, GetParam().kind); }

    void chooseFormula()
    {
        tap("image=compound/icon1.png#2");
        shot("formulas");
        tap("image=compound/selectText.png");
    }

    void prepare(int materials)
    {
        setMaterials(materials);
        open(ClothesDetailLayer::create(worn()));
        tap("image=team/compound1.png");
        chooseFormula();
    }
};

TEST_P(WornCompounding, DiamondsMakeUpForMaterialsAndARetryStillDressesTheWearer)
{
    prepare(0);
    shot("board");
    server().refuse("/comp/compPurple", 1);
    tap(kCompoundButton);
    tap(kConfirm);
    EXPECT_EQ(worn(), nullptr);

    server().restore("/comp/compPurple");
    tap(kCompoundButton);
    tap(kConfirm);
    closeReveal();
    EXPECT_EQ(sent("/comp/compPurple", "buy"), "1");
    ASSERT_NE(worn(), nullptr);
    EXPECT_EQ(worn()->card_id, GetParam().purple);
    EXPECT_EQ(find<ClothesDetailLayer>(), nullptr);
    expectSameStock();
}

TEST_P(WornCompounding, WithEverythingAtHandTheCardStaysOnAndTheTotalsAreRefreshed)
{
    prepare(500);
    bool totalsRefreshed = false;
    Node* listener = open(Node::create());
    listener->observe("attackDefenceChange", [&] { totalsRefreshed = true; });
    server().clearRequests();
    tap(kCompoundButton);
    closeReveal();
    listener->removeFromParent();

    EXPECT_TRUE(totalsRefreshed);
    EXPECT_TRUE(server().requests("/card/jacketCardReplace").empty() &&
                server().requests("/card/pantsCardReplace").empty());
    EXPECT_EQ(worn()->card_id, GetParam().purple);
    expectSameStock();
}

TEST_P(WornCompounding, AnAnswerThatGrantsNothingDressesNobody)
{
    prepare(0);
    server().replace("/comp/compPurple", R"({"code":0,"data":{}})");
    tap(kCompoundButton);
    tap(kConfirm);
    EXPECT_EQ(worn(), nullptr);
    EXPECT_EQ(find<CompoundLayer2>(), nullptr);
}

TEST_P(WornCompounding, AFormulaWhosePriceIsUnknownIsNotPaidFor)
{
    prepare(0);
    server().refuse("/comp/formula", 1);
    chooseFormula();
    tap(kCompoundButton);
    expectNo("text:是否花费");
    EXPECT_EQ(sent("/comp/compPurple", "buy"), "0");
}

INSTANTIATE_TEST_SUITE_P(, WornCompounding, testing::Values(kShirts, kShorts), testing::PrintToStringParamName());

TEST_F(CompoundJourney, FromTheBagAFormulaTakesFragmentsAndOnlyAGrownCard)
{
    openItems();
    const auto formulas = store().getFormulas2();
    pick(cellFor(records::find(formulas, &Formula2::fid, 72001)));
    shot("items");
    tap("image=package/hc1.png");
    tap(kCompoundButton);
    expect("text=材料或配方不足");

    tap("image=compound/shortIcon.png");
    tap("image=mall/assignFragText.png#1");
    tap("image=mall/formulaText.png#1");
    expect("text=45碎片换1配方,碎片152 配方2");
    shot("offers");
    tap("class:AssignExchangeLayer > image:signin/gb01");
    expect("text=1/10");

    const Card* young = records::findIf(
        store().shortsCards, [](const ShortsCard& card) { return card.card_id == kShorts.blue && card.level < 50; });
    tap("image=compound/icon1.png#1");
    pick(cellOf(young));
    tap("image:replace/xz01");
    tap(kCompoundButton);
    expect("text=蓝色满级球队球裤才能合成");
    expectSameStock();
}

TEST_F(CompoundJourney, TheBoxThatWasTappedIsOpened)
{
    openItems();
    pick(cellFor(store().getBoxById(1)));
    wait(1);
    driver().tap("image=package/open1.png");
    driver().tap(cellFor(store().getBoxById(2)));
    closeReveal();
    EXPECT_EQ(sent("/box/openBox", "id"), "1");
    EXPECT_EQ(store().getBoxById(1)->num, 2);
    expectSameStock();

    server().replace("/box/openBox", "<html>");
    pick(cellFor(store().getBoxById(1)));
    tap("image=package/open1.png");
    waitFor("text=未知错误");
    EXPECT_EQ(find<GetCardLayer>(), nullptr);
}

TEST_F(CompoundJourney, FragmentsBecomeACard)
{
    openShopTab("exchange");
    shot("tab");
    tap("image=mall/zi01.png#3");
    closeReveal();
    EXPECT_EQ(sent("/card/exchange", "type"), "12");
    expect("text=碎片:40/40");
    expectSameStock();
}

TEST_F(CompoundJourney, PointsBuyGoodsUpToTheDailyLimit)
{
    tap("image:home/tab_ladder");
    tap("image=ladder/exchange1.png");
    for (int attempt = 0; attempt < 3; ++attempt)
        tap("image=ladder/btn_exc1.png#1");
    expect("text=今日兑换次数已用完");
    expect("class:ScoreExchange > text=1800");
    wait(3);
    shot("goods");
    tap("class:ScoreExchange > image:signin/gb01");
    expect("text:1800");
    expectSameStock();
}

TEST_F(CompoundJourney, ThreeIdlePairsBecomeOneOfTheNextLevel)
{
    openShopTab("evolve");
    shot("tab");
    EXPECT_EQ(count("image=mall/btn_evolve.png"), 4);
    tap("image=mall/btn_evolve.png#2");
    closeReveal();
    EXPECT_EQ(sent("/card/shoesCombine", "src_type"), "30002");
    EXPECT_EQ(count("image=mall/btn_evolve.png"), 3);
    expectSameStock();
}

TEST_F(CompoundJourney, AMissingShoesConfigurationBlocksOnlyForAWhile)
{
    const auto configs = std::exchange(store().shoesConfigs, {});
    openShopTab("evolve");
    expect("class:WaitDialog");
    waitForNo("class:WaitDialog", 11);
    store().shoesConfigs = configs;
    waitFor("text=一级球鞋");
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
    EXPECT_EQ(server().requests("/card/roleCardMap").size(), 1u);
    tap("class:AlbumLayer > image:signin/gb01");
    expectNo("class:AlbumLayer");
}

TEST_F(CompoundJourney, TheFirstScreenExchangesAFormulaAndCompoundsAWornCard)
{
    constexpr int kWearer = 9;
    setMaterials(0);
    const ClothesCard* blue = wornAt(kWearer, CardKind::Shirt);
    drive::openSuperseded("CompoundLayer", format(R"({"mode":1,"id":%d})", blue->id));
    settle();
    shot("board");
    expect("text=0/1");
    expect("text=高级面料");

    tap("image=icon/middle/pf.png");
    tap("image=material/icon10.png#1");
    expect("text=请先选择球队");
    tap("image=material/icon5-1.png#1");
    tap("image=material/icon10.png#1");
    expect("text=185");
    wait(3);
    shot("teams");
    tap("class:MaterialLayer > image:signin/gb01");
    expect("text=1/1");

    tap(kCompoundButton);
    tap(kConfirm);
    closeReveal();
    EXPECT_EQ(wornAt(kWearer, CardKind::Shirt)->card_quality, 3);
    expectNo("class:CompoundLayer");
    expectSameStock();
}

} // namespace
