#include "Classes/widgets/Rewards.h"
#include "Classes/home/LevelupLayer.h"
#include "Classes/widgets/DialLayer.h"
#include "Classes/widgets/GetCardLayer.h"
#include "Classes/widgets/RewardTiles.h"
#include "Classes/widgets/RoleWidget.h"
#include "tests/Classes/widgets/BareStageTest.h"

using namespace engine;

using RewardsTest = BareStageTest;

TEST_F(RewardsTest, DialRevealLevelUpAndGuideFollowOneAnotherEachOnce)
{
    GetHandle::getInstance()->updateGet(Json::parse(
        R"({"data": {"role_cards": [{"id": "9", "card_name": "新秀", "card_ico": "3", "card_quality": "3", "star": "2", "type": "1"}]}})"));
    store().showlevelup = true;
    store().givePower = 15;
    store().awardLevel = 5;
    store().nextGuideName = "level10";
    overhear("level10");
    overhear("levelAwardConfirm");
    runningScene()->observe("closeDialLayer", [] { rewards::reveal(); });

    DialData prize;
    prize.loadFromValue(Json::parse(R"({"item": "3", "exp": "40", "coin": "1200"})"));
    open(DialLayer::create(prize));
    driver().tap({320, 100});
    expectNo("text:1200");
    waitFor("text:1200");
    EXPECT_EQ(expect("image:dial/2.png")->getRotation(), 270);
    shot("dial");

    tap({320, 100});
    EXPECT_EQ(count("class:GetCardLayer"), 1);
    wait(1);
    EXPECT_FLOAT_EQ(find<RoleWidget>()->getScale(), 0.9f);
    shot("reveal");

    tap({320, 100});
    EXPECT_TRUE(GetHandle::getInstance()->lastGet().empty());
    wait(0.5f);
    EXPECT_EQ(texts(), (std::vector<std::string>{"LV7", "体力奖励:", "15", "上阵人数:", "2"}));
    EXPECT_EQ(heard, "");
    shot("levelUp");

    tap({320, 100});
    EXPECT_EQ(heard, "level10 ");
    EXPECT_EQ(store().nextGuideName, "");
    EXPECT_TRUE(runningScene()->getChildren().empty());
}

TEST_F(RewardsTest, TheFirstTapShowsEverythingInItsSlotAndSkipsWhatHasNoFace)
{
    Vector<BaseModel> gains{player(1), player(2, 4)};
    const auto shirt = makeRef<ShirtCard>();
    shirt->name = "澄南";
    shirt->pic = "4";
    shirt->type = 1;
    gains.push_back(shirt);
    for (const ItemCode type :
         {ItemCode::Coin, ItemCode::GeneralShortsFragment, ItemCode::Props, ItemCode::Formula, ItemCode::Box}) {
        const auto item = makeRef<GetItem>();
        item->type = type;
        item->id = item->count = 2;
        item->text = "2个东西";
        gains.push_back(item);
    }
    open(GetCardLayer::create(gains));
    tap({320, 100});
    wait(3);
    shot("all");

    const auto faces = findAll<CardFace>();
    ASSERT_EQ(faces.size(), 7u);
    const Vec2 slots[] = {{213.333f, 1006}, {426.667f, 1006}, {106.667f, 722}, {533.333f, 722},
                          {106.667f, 438},  {320, 438},       {533.333f, 438}};
    for (std::size_t i = 0; i < faces.size(); ++i)
        EXPECT_NEAR((faces[i]->getPosition() - slots[i]).length(), 0, 0.01) << i;
    for (const char* name : {"text=2个蓝色球裤碎片", "text=纤维", "text=配方", "text=2个东西"})
        expect(name);
}
