/*
 * Checks what a player sees after winning something, and in which order: the dial, the reveal of
 * the gains, the level-up popup and at last a pending guide or award. The state that links these
 * overlays lies in the data store, as the level-up flag, the award level and the name of the next
 * guide, so tests set it first and then tap the overlays away. Other tests open the reveal
 * directly to check its ten slots, its names and its end state, both at its own pace and hurried
 * by a tap.
 */
#include "Classes/widgets/Rewards.h"
#include "Classes/home/LevelupLayer.h"
#include "Classes/widgets/DialLayer.h"
#include "Classes/widgets/GetCardLayer.h"
#include "Classes/widgets/RewardTiles.h"
#include "Classes/widgets/RoleWidget.h"
#include "tests/Classes/widgets/BareStageTest.h"

#include <numeric>

using namespace engine;

using RewardsTest = BareStageTest;

namespace {

// The count is fixed at 3, which is where the "3个" in an expected name comes from when no text is
// passed.
Ref<BaseModel> item(ItemCode type, int id = 0, std::string text = {})
{
    const auto made = makeRef<GetItem>();
    made->type = type;
    made->id = id;
    made->count = 3;
    made->text = std::move(text);
    return made;
}

} // namespace

TEST_F(RewardsTest, DialRevealLevelUpAndGuideFollowOneAnotherEachOnce)
{
    const door::Gains gains =
        GetHandle::getInstance()
            ->updateGet(Json::parse(
                R"({"data": {"role_cards": [{"id": "9", "card_name": "新秀", "card_ico": "3", "card_quality": "3", "star": "2", "type": "1"}]}})"))
            ->getGains();
    // Popup, award and guide are all pending at once. The award's notice is overheard too, so the
    // final "level10 " also proves that the guide went ahead and no award was offered beside it.
    store().showlevelup = true;
    store().givePower = 15;
    store().awardLevel = 5;
    store().nextGuideName = "level10";
    overhear("level10");
    overhear("levelAwardConfirm");
    // Closing the dial does not open the reveal by itself here; this observer links the two.
    runningScene()->observe("closeDialLayer", [gains] { rewards::reveal(gains); });

    DialData prize;
    prize.loadFromValue(Json::parse(R"({"item": "3", "exp": "40", "coin": "1200"})"));
    open(DialLayer::create(prize, true));
    driver().tap({320, 100});
    // The prize must not be given away by the tap that starts the dial; its 1200 coins appear only
    // later.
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
    wait(0.5f);
    // The 7 and the 2 are the role_level and battle_card_num that SetUp() put in the profile, and
    // the 15 is givePower from above.
    EXPECT_EQ(texts(), (std::vector<std::string>{"LV7", "体力奖励:", "15", "上阵人数:", "2"}));
    EXPECT_EQ(heard, "");
    shot("levelUp");

    tap({320, 100});
    EXPECT_EQ(heard, "level10 ");
    // The name is cleared once the guide has been posted, so that the next overlay to close does
    // not start it again.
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
         {ItemCode::Coin, ItemCode::GeneralShortsFragment, ItemCode::Props, ItemCode::Formula, ItemCode::Box})
        gains.push_back(item(type, 2, "3个东西"));
    open(GetCardLayer::create(gains));
    tap({320, 100});
    wait(3);
    shot("all");

    const auto faces = findAll<CardFace>();
    ASSERT_EQ(faces.size(), 7u);
    // Eight gains but seven faces: Coin, the fourth gain, has none. Its slot, the middle one of
    // the second row at (320, 722), stays empty, and the later faces do not move up to fill it.
    const Vec2 slots[] = {{213.333f, 1006}, {426.667f, 1006}, {106.667f, 722}, {533.333f, 722},
                          {106.667f, 438},  {320, 438},       {533.333f, 438}};
    for (std::size_t i = 0; i < faces.size(); ++i)
        EXPECT_NEAR((faces[i]->getPosition() - slots[i]).length(), 0, 0.01) << i;
    for (const char* name : {"text=3个蓝色球裤碎片", "text=纤维", "text=配方", "text=3个东西"})
        expect(name);
}

TEST_F(RewardsTest, WhicheverOverlayClosesLastStartsThePendingGuide)
{
    const struct {
        bool gained;
        bool levelled;
        Texts overlays;
    } cases[] = {{false, false, {"DialLayer"}},
                 {true, false, {"DialLayer", "GetCardLayer"}},
                 {false, true, {"DialLayer", "LevelupLayer"}}};
    overhear("lesson");
    door::Gains dialGains;
    // The popup is opened directly only if the reveal had nothing to show. If both return false,
    // the closing dial is the last overlay, and the guide starts from there. `dialGains` is held
    // by reference because each case assigns it anew.
    runningScene()->observe("closeDialLayer", [&] { return rewards::reveal(dialGains) || rewards::showLevelUp(); });
    for (const auto& [gained, levelled, overlays] : cases) {
        dialGains = gained
                        ? GetHandle::getInstance()
                              ->updateGet(Json::parse(R"({"data": {"user_info": {"blue_role_card_fragment": "1"}}})"))
                              ->getGains()
                        : door::Gains{};
        store().showlevelup = levelled;
        store().nextGuideName = "lesson";
        open(DialLayer::create({}, !dialGains.empty()));
        for (const std::string& name : overlays) {
            wait(2);
            expect("class:" + name);
            // Checked before each tap, so a guide that starts while another overlay is still to
            // come fails under that overlay's name.
            EXPECT_EQ(heard, "") << name;
            tap({320, 100});
        }
        // Reads and empties `heard` in one step, so the next case begins with nothing heard.
        EXPECT_EQ(std::exchange(heard, {}), "lesson ") << overlays.back();
        EXPECT_TRUE(runningScene()->getChildren().empty());
    }
}

TEST_F(RewardsTest, FacesSettleWhereTheFastDisplayPutsThem)
{
    const struct {
        std::size_t gains;
        Vec2 first;
        Vec2 last;
        float scale;
    } cases[] = {
        {1, {320, 568}, {320, 568}, 0.9f},
        {2, {150, 568}, {490, 568}, 0.8f},
        {6, {106.67f, 722}, {533.33f, 438}, 0.61f},
        {7, {213.33f, 1006}, {320, 438}, 0.61f},
        // The eleventh covers the first, which goes.
        {11, {426.67f, 1006}, {213.33f, 1006}, 0.61f},
    };
    for (const auto& [gains, first, last, scale] : cases) {
        // Both runs share the same expected values: a tap may shorten the reveal but not change
        // where the faces end up or how large they are.
        for (const bool hurried : {false, true}) {
            SCOPED_TRACE(format("%zu gains, hurried %d", gains, hurried));
            open(GetCardLayer::create(Vector<BaseModel>(gains, item(ItemCode::BlueRoleFragment))));
            if (hurried)
                driver().tap({320, 100});
            wait(static_cast<float>(gains));
            // The faces come oldest first. With eleven gains the front is therefore the second
            // gain, in the second slot, and the back is the eleventh, in the first slot.
            const auto faces = findAll<CardFace>();
            ASSERT_EQ(faces.size(), std::min<std::size_t>(gains, 10));
            EXPECT_LT((faces.front()->getPosition() - first).length(), 0.01f);
            EXPECT_LT((faces.back()->getPosition() - last).length(), 0.01f);
            EXPECT_FLOAT_EQ(faces.back()->getScale(), scale);
            driver().tap({320, 100});
            expectNo("class:GetCardLayer");
        }
    }
}

TEST_F(RewardsTest, ALongRevealKeepsTheNewestFaceOfEachSlotOnly)
{
    const auto gains = [](int count) {
        Vector<BaseModel> made;
        for (int index = 1; index <= count; ++index) {
            // A new record for each face, numbered from 1. One shared record would give all faces
            // the same count, and the test could not tell which of them had stayed.
            made.push_back(item(ItemCode::BlueRoleFragment));
            as<GetItem>(made.back().get())->count = index;
        }
        return made;
    };
    const auto shownCounts = [] {
        std::vector<int> counts;
        for (const Label* label : findAll<Label>(find<GetCardLayer>()))
            counts.push_back(toInt(label->getText()));
        // Sorted because only the set of surviving faces matters here, not their order in the
        // layer.
        std::ranges::sort(counts);
        return counts;
    };
    std::vector<int> lastTen(10);
    // The long case is run hurried only: by the wait below it would otherwise take 0.7 × 10000 + 1
    // = 7001 seconds of game time, against 22 for thirty gains.
    for (const auto& [count, hurried] : {std::pair{30, false}, {10'000, true}}) {
        SCOPED_TRACE(count);
        open(GetCardLayer::create(gains(count)));
        if (hurried)
            driver().tap({320, 100});
        else
            wait(0.7f * static_cast<float>(count) + 1);
        shot(hurried ? "hurried" : "revealed");
        // The ten newest counts: 21 to 30 for thirty gains, 9991 to 10000 for ten thousand.
        std::iota(lastTen.begin(), lastTen.end(), count - 9);
        EXPECT_EQ(shownCounts(), lastTen);
        // The background and a face for each slot.
        EXPECT_EQ(find<GetCardLayer>()->getChildren().size(), 11u);
        driver().tap({320, 100});
        expectNo("class:GetCardLayer");
    }
}

TEST_F(RewardsTest, TheRevealNamesEveryKindOfGainAndSkipsTheUnknown)
{
    // The shoes with id 30012 get their name from this row, so it has to be loaded before the
    // reveal opens. Id 99 has no row, which makes it the unknown gain.
    store().updateShoesConfig(Json::parse(R"([{"shoes_id": "30012", "act_type": "2", "grade": "3"}])"));
    const Vector<BaseModel> gains{
        record<RoleCard>("{'card_name':'岩峰立远','card_ico':'7','card_quality':'3','card_level':'1'}"),
        record<ShirtCard>("{'name':'主场球衣','pic':'4','card_quality':'2','level':'1'}"),
        record<ShortsCard>("{'name':'主场球裤','pic':'4','card_quality':'4','level':'1'}"),
        item(ItemCode::Shoes, 30012),
        item(ItemCode::GeneralShortsFragment),
        item(ItemCode::Formula, 15, "3个紫装配方"),
        item(ItemCode::Props, 2, "3个纤维"),
        item(ItemCode::Box, 1, "3个宝箱"),
        item(ItemCode::Shoes, 99),
        item(ItemCode::Coin),
    };
    const Texts expected{"岩峰立远",        "主场球衣",    "主场球裤", "三级防御鞋",
                         "3个蓝色球裤碎片", "3个紫装配方", "3个纤维",  "3个宝箱"};
    open(GetCardLayer::create(gains));
    wait(8);
    Texts names;
    for (const Label* label : findAll<Label>())
        names.push_back(label->getText());
    // Ten gains, eight names: the unknown shoes and the coins are passed over without leaving an
    // empty label. The comparison also fixes the order, which is that of the gains.
    EXPECT_EQ(names, expected);
    shot("revealed");
}

TEST_F(RewardsTest, WithoutAGuideTheLevelUpPopupOffersTheAwardIfOneWaits)
{
    overhear("levelAwardConfirm");
    // The case without an award comes first on purpose: `heard` is not emptied between the two, so
    // the other order would leave the notice in it.
    for (const int awardLevel : {0, 10}) {
        store().awardLevel = awardLevel;
        open(LevelupLayer::create());
        expectNo("text:体力奖励");
        tap({320, 100});
        EXPECT_EQ(heard, awardLevel ? "levelAwardConfirm " : "");
    }
}

TEST_F(RewardsTest, AClaimThatRaisesTheLevelQueuesItsGuideOrAwardAsItsRevealOpens)
{
    // All start from level 9. Reaching 10 queues a guide, 25 an award, and 26 neither. In the last
    // case a guide is already waiting when level 15 is reached; it keeps its place and no award is
    // set.
    const struct {
        const char* level;
        const char* screens;
        const char* heard;
        int award;
    } cases[] = {
        {"10", "", "level10 ", 0}, {"25", "", "", 25}, {"26", "", "", 0}, {"15", "putonShirt", "putonShirt ", 0}};
    overhear("level10");
    overhear("putonShirt");
    int fragments = 0;
    for (const auto& [level, screens, posted, award] : cases) {
        SCOPED_TRACE(level);
        // Puts the level back to 9, since the claim of the case before raised it and a claim
        // counts here only if it raises the level.
        store().updateSelfInfo(Json::parse(R"({"role_level": "9"})"));
        store().awardLevel = 0;
        store().nextGuideName = screens;
        // The fragment total grows from 1 to 4 over the cases, so each claim brings a gain that
        // the reveal can show.
        const Ref<door::Grant> grant = GetHandle::getInstance()->updateGet(Json::parse(format(
            R"({"data": {"user_info": {"role_level": "%s", "blue_role_card_fragment": "%d"}}})", level, ++fragments)));
        EXPECT_EQ(store().nextGuideName, screens) << "the profile alone queues nothing";
        EXPECT_EQ(store().awardLevel, 0);
        // This call, and not the update of the profile, is what sets the award or queues the
        // guide; the two checks above it pin that down.
        rewards::reveal(grant.get());
        EXPECT_EQ(store().awardLevel, award);
        wait(2);
        tap({320, 100});
        EXPECT_EQ(std::exchange(heard, {}), posted);
        EXPECT_EQ(store().nextGuideName, "");
    }
}
