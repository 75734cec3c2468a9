/*
 * Puts the game's widgets on a bare stage, works them by taps and setters, and checks what is then
 * shown. A node is placed before it is checked, since the text selectors in expect, expectNo,
 * count and tap look for it on the stage. Taps on a tab bar come back through the fixture, which
 * is the bar's delegate and appends to one string, so the order and the number of calls are
 * checked together.
 */
#include "Classes/cards/ClothesWidget.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/widgets/BaseIcon.h"
#include "Classes/widgets/IntroPopup.h"
#include "Classes/widgets/ProgressBar.h"
#include "Classes/widgets/RoleIcon.h"
#include "Classes/widgets/RoleWidget.h"
#include "Classes/widgets/Tab.h"
#include "Classes/widgets/TitleSprite.h"
#include "tests/Classes/widgets/BareStageTest.h"

using namespace engine;

namespace {

class WidgetsTest : public BareStageTest, public TabDelegate {
    void tabAction(int index) override { heard += std::to_string(index); }
    void backAction() override { heard += "back"; }
};

template <class T>
T* put(T* node, Vec2 at)
{
    return runningScene()->place(node, {.at = at});
}

} // namespace

TEST_F(WidgetsTest, TheTabBarReportsTapsAndGivesWayToATitle)
{
    Tab* bar = runningScene()->place(Tab::create(this, {kPlayersTab, kClothesTab, kShoesTab}),
                                     {.at = {320, 1080}, .anchor = Anchor::Top});
    tap(bar->getTabRect(2).centre());
    // Indexes count from 0, so 3 is past the last of three tabs: the tapped tab 2, the shoes,
    // stays selected, and the rectangle asked for below is empty.
    bar->showTab(3);
    expect("image=instance/tab1.png > image:package/shoes");
    EXPECT_TRUE(bar->getTabRect(3).isEmpty());

    bar->showItems(false, "活动");
    tap(bar->getTabRect(1).centre());
    shot("title");
    tap("image:instance/fh01");
    // The tap on tab 2 gives "2" and the title's button gives "back". The tap where tab 1 was
    // comes after showItems(false) and adds nothing, and neither does showTab.
    EXPECT_EQ(heard, "2back");
    expectNo("text:活动");
}

TEST_F(WidgetsTest, ATabBarHasThreeTabsOrFour)
{
    for (const TabTitle none : {TabTitle{"", ""}, TabTitle{nullptr, nullptr}}) {
        // A fourth title of null pointers makes no tab, which leaves one selected tab and two
        // others. The bar is taken down at the end of its round, or the next count would include
        // it.
        const Ref<Tab> bar = put(Tab::create(this, {kPlayersTab, kClothesTab, kShoesTab, none}), {320, 1000});
        ASSERT_TRUE(bar);
        EXPECT_EQ(count("image=instance/tab1.png"), 1);
        EXPECT_EQ(count("image=instance/tab2.png"), 2);
        bar->showTab(3);
        EXPECT_TRUE(bar->getTabRect(3).isEmpty());
        bar->removeFromParent();
    }
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(Tab::create(this, {kPlayersTab, kClothesTab}));
    EXPECT_FALSE(Tab::create(this, {kPlayersTab, kClothesTab, kShoesTab, kShoesTab, kShoesTab}));
}

TEST_F(WidgetsTest, AProgressBarNeverShowsASliver)
{
    // A value of 0 shows no fill, while 5 of 100 is raised from 0.05 to 0.16 of the width. 150 of
    // 100 stops at the full width, and a maximum of 0 counts as full.
    const struct {
        int value, maximum;
        float shown;
    } cases[] = {{0, 100, 0}, {5, 100, 0.16f}, {50, 100, 0.5f}, {150, 100, 1}, {7, 0, 1}};
    for (const auto& each : cases) {
        ProgressBar* bar =
            open(ProgressBar::create("detail/expBg.png", "detail/expFront.png", each.value, each.maximum));
        const Node* fill = bar->getChildByTag(11);
        // A hidden fill counts as 0, whatever width it has.
        EXPECT_FLOAT_EQ(fill->isVisible() ? fill->getWidth() / bar->getWidth() : 0, each.shown) << each.value;
    }
}

TEST_F(WidgetsTest, EveryKindOfPackedItemGetsANamedIconWithItsOwnPicture)
{
    runningScene()->addChild(ColorLayer::create({240, 225, 190}));
    const char* items[] = {"1:0:500", "2:0:20", "3:0:5", "11:0:3", "14:0:3", "17:0:3", "22:1:2", "22:3:1"};
    for (int i = 0; i < std::ssize(items); ++i) {
        // Four icons to a row: item 5 stands in column 1 of row 1, at x 246 and y 700.
        BaseIcon* icon =
            runningScene()->place(ItemHandle::loadNodeFrom(items[i]), {.at = {96 + i % 4 * 150, 900 - i / 4 * 200}});
        ASSERT_TRUE(icon) << items[i];
        EXPECT_NE(icon->getName(), "") << items[i];
    }
    // testIcon is what a card with a missing picture shows, as the test of qualities further down
    // expects.
    expectNo("image:testIcon");
    shot("icons");
}

TEST_F(WidgetsTest, TheIntroPopupClosesOnlyOutsideItsPanelOrByItsButtons)
{
    for (const Target& closer : {Target(20, 20), Target("image:desc/close01")}) {
        // Opened afresh for each way out, because the closing tap of the round before has removed
        // it.
        open(IntroPopup::create("神秘商店每两小时刷新一次货物，每件货物只能兑换一次。"));
        tap("text:神秘商店");
        expect("class:IntroPopup");
        shot("intro");
        tap(closer);
        expectNo("class:IntroPopup");
    }
}

TEST_F(WidgetsTest, ATabHasAtMostOneRedDot)
{
    Tab* bar = put(Tab::create(this, {{"instance/cgs.png", "闯关赛"},
                                      {"instance/tzs.png", "挑战赛"},
                                      {"instance/hd.png", "活动"},
                                      {"instance/qgls.png", "全国联赛"}}),
                   {320, 1000});
    store().freeShoes["30012"] = 3;
    bar->setIndexRedIcon();
    // The second call must find the dot of the first instead of adding another.
    bar->setIndexRedIcon();
    EXPECT_EQ(count("image:notice3"), 1);
    EXPECT_EQ(expect("image:notice3")->getParent()->getTag(), 2);
    shot("dot");
    store().freeShoes.clear();
    // The call also has to take away a dot whose reason is gone from the store.
    bar->setIndexRedIcon();
    expectNo("image:notice3");
}

TEST_F(WidgetsTest, TheTitleStripClosesItsPage)
{
    // Held by a Ref because the page is still asked whether it runs after the tap has closed it.
    const Ref<Layer> page = open(Layer::create());
    const TitleSprite* strip = page->place(TitleSprite::create("desc/title.png"), {.at = {320, 1046}});
    shot("strip");
    tap(strip->getCloseWorldRect().centre());
    EXPECT_FALSE(page->isRunning());
}

TEST_F(WidgetsTest, IconsShowTheirQualityAndKeepAPictureThatCannotBeReplaced)
{
    allowMissing("draw/cardIcon/none.png");
    BaseIcon* icon = put(BaseIcon::create(), {200, 600});
    icon->setQuality(3);
    icon->setQuality(5);
    icon->setIcon("draw/cardIcon/7.png");
    // This picture is absent, so the icon has to keep 7.png.
    icon->setIcon("draw/cardIcon/none.png");
    icon->setStar(3);
    icon->setName("岩峰立远");
    icon->setRoleLevel(42);
    expect("image:zi02 > image=draw/cardIcon/7.png");
    const Target stars = "image=package/star.png";
    // The middle one of three stars lies on the icon's own x, 40 below its centre: 600 - 40 = 560.
    EXPECT_EQ(stars.findAll().at(1)->getWorldBox().centre(), (Vec2{200, 560}));

    RoleIcon* player =
        put(RoleIcon::create(record<RoleCard>("{'card_ico':'none','card_quality':'4','card_level':'12','star':'2'}")),
            {400, 600});
    player->showInTeam(true);
    // Once the focus is set after the team mark, the mark must no longer be seen.
    player->showFocus(true);
    expect("image:cheng01 > image:testIcon");
    expectNo("image:inTeam");
    shot("icons");
}

TEST_F(WidgetsTest, FacesShowValuesForOrdinaryCardsOnlyAndFadeWhole)
{
    const auto card = record<RoleCard>("{'type':'1','card_ico':'7','card_quality':'4','card_level':'25','star':'3'}");
    card->t_atk = 1234;
    card->t_def = 987;
    RoleWidget* player = RoleWidget::create(card);
    player->setShowServerValue(true);
    put(player, {160, 800});
    // The shared tail of three records: each call puts the opening brace and its own fields in
    // front of it.
    const std::string clothes = "'pic':'4','card_quality':'2','level':'9','star':'2'}";
    Node* shirt = put(ShirtWidget::create(record<ShirtCard>("{'id':'5','type':'1'," + clothes)), {480, 800});
    Node* shorts = put(ShortsWidget::create(record<ShortsCard>("{'type':'1'," + clothes)), {160, 330});
    Node* material = put(ShortsWidget::create(record<ShortsCard>("{'type':'2'," + clothes)), {480, 330});
    shot("faces");

    EXPECT_EQ(texts(player), (Texts{"25", "1234", "987"}));
    EXPECT_TRUE(find<ProgressBar>(shirt));
    // Type 1 shows a value beside the level, type 2 the level alone.
    EXPECT_EQ(texts(shorts), (Texts{"LV9", "0"}));
    EXPECT_EQ(texts(material), Texts{"LV9"});
    player->hiddenDetail();
    EXPECT_EQ(texts(player), Texts{"25"});

    shirt->setOpacity(100);
    // An opacity set on the card itself has to reach the nodes that draw its parts.
    for (const Node* part : drive::shownNodes(shirt))
        EXPECT_EQ(part->getOpacity(), 100) << part->getShownPicture();
}
