#include "Classes/data/ItemHandle.h"
#include "Classes/widgets/BaseIcon.h"
#include "Classes/widgets/IntroPopup.h"
#include "Classes/widgets/ProgressBar.h"
#include "Classes/widgets/Tab.h"
#include "tests/Classes/widgets/BareStageTest.h"

using namespace engine;

namespace {

class WidgetsTest : public BareStageTest, public TabDelegate {
    void tabAction(int index) override { heard += std::to_string(index); }
    void backAction() override { heard += "back"; }
};

} // namespace

TEST_F(WidgetsTest, TheTabBarReportsTapsAndGivesWayToATitle)
{
    Tab* bar = runningScene()->place(Tab::create(this, "package/role.png", "package/clothes.png", "package/shoes.png"),
                                     {.at = {320, 1080}, .anchor = Anchor::Top});
    tap(bar->getTabRect(2).centre());
    bar->showTab(3);
    expect("image=instance/tab1.png > image:package/shoes");
    EXPECT_TRUE(bar->getTabRect(3).isEmpty());

    bar->showItems(false, "活动");
    tap(bar->getTabRect(1).centre());
    tap("image:instance/fh01");
    EXPECT_EQ(heard, "2back");
    expectNo("text:活动");
}

TEST_F(WidgetsTest, AProgressBarNeverShowsASliver)
{
    const struct {
        int value, maximum;
        float shown;
    } cases[] = {{0, 100, 0}, {5, 100, 0.16f}, {50, 100, 0.5f}, {150, 100, 1}, {7, 0, 1}};
    for (const auto& each : cases) {
        ProgressBar* bar =
            open(ProgressBar::create("detail/expBg.png", "detail/expFront.png", each.value, each.maximum));
        const Node* fill = bar->getChildByTag(11);
        EXPECT_FLOAT_EQ(fill->isVisible() ? fill->getWidth() / bar->getWidth() : 0, each.shown) << each.value;
    }
}

TEST_F(WidgetsTest, EveryKindOfPackedItemGetsANamedIconWithItsOwnPicture)
{
    runningScene()->addChild(ColorLayer::create({240, 225, 190}));
    const char* items[] = {"1:0:500", "2:0:20", "3:0:5", "11:0:3", "14:0:3", "17:0:3", "22:1:2", "22:3:1"};
    for (int i = 0; i < std::ssize(items); ++i) {
        BaseIcon* icon =
            runningScene()->place(ItemHandle::loadNodeFrom(items[i]), {.at = {96 + i % 4 * 150, 900 - i / 4 * 200}});
        ASSERT_TRUE(icon) << items[i];
        EXPECT_NE(icon->getName(), "") << items[i];
    }
    expectNo("image:testIcon");
    shot("icons");
}

TEST_F(WidgetsTest, TheIntroPopupClosesOnlyOutsideItsPanelOrByItsButtons)
{
    for (const Target& closer : {Target(20, 20), Target("image:desc/close01")}) {
        open(IntroPopup::create("神秘商店每两小时刷新一次货物，每件货物只能兑换一次。"));
        tap("text:神秘商店");
        expect("class:IntroPopup");
        shot("intro");
        tap(closer);
        expectNo("class:IntroPopup");
    }
}
