/*
 * Drives the game's team screens by taps and drags and compares what they show with the client's
 * DataCenter and, through expectAgreement, with the player kept by the practice server. A test
 * signs in as a veteran or a fresh player before it touches a screen. Where a test alters the
 * store by hand, it then opens a screen, posts an event or releases a held answer, so that the
 * screens meet the altered data. Such changes never reach the server, so those tests do not ask
 * for agreement with it.
 */
#include "Classes/core/Core.h"
#include "Classes/core/WaitDialog.h"
#include "Classes/data/DataCenter.h"
#include "Classes/team/ArrangeLayer.h"
#include "Classes/team/FormationLayer.h"
#include "Classes/team/TeamPositions.h"
#include "tests/support/GameTest.h"

#include <regex>

using namespace engine;

namespace {

class TeamJourney : public GameTest {
protected:
    static DataCenter& store() { return *DataCenter::getInstance(); }

    void openTeam()
    {
        tap("image:home/tab_team");
        wait(0.2f);
    }

    // Needs the team screen to be open. The second tap chooses the first row as the source. The
    // first icon2 shown after that must belong to the second row, since the callers expect the
    // first player at index 1 afterwards.
    void swapFirstTwoRows()
    {
        tap("image:team/icon1");
        tap("image:team/image2#1");
        shot("arrange");
        tap("image:team/icon2#1");
        tap("class:ArrangeLayer > image:gb01");
    }

    // Reads the server's player once, as a copy, so call it after the answer has arrived. A card
    // that only the client knows makes at() throw and fails the test, but a card that only the
    // server knows goes unnoticed.
    void expectAgreement()
    {
        practice::Player saved = server().player();
        EXPECT_EQ(store().selfInfo->silver_coin, saved.coins);
        EXPECT_EQ(store().selfInfo->stone, saved.diamonds);
        EXPECT_EQ(store().selfInfo->s_manual, saved.manuals);
        for (const RoleCard* card : store().roleCards)
            EXPECT_EQ(card->card_pos, saved.cards.at(card->id).position) << card->card_name;
    }

    // Takes an index from 0, while the # in a target counts from 1: position 3 on the board is
    // panelNames(2). The name is looked up at the call, so after a swap it is the new player's.
    static Target panelNames(int index) { return "class:PlayerPanel > text=" + team::cardAt(index)->card_name; }
};

} // namespace

TEST_F(TeamJourney, TheBoardTheStripAndThePagesShowTheSamePosition)
{
    signInVeteran();
    shot("home");
    tap("class:FormationSprite > class:SelectRoleWidget#3");
    wait(1);
    expect(panelNames(2));
    expect("class:RoleIcon#3 > image:focus");
    shot("team");

    // A drag of 420 to the left turns one page on, from the third position to the fourth.
    drag({480, 400}, {60, 400});
    wait(1);
    expect(panelNames(3));
    expect("class:RoleIcon#4 > image:focus");

    tap("class:RoleIcon#1");
    wait(1);
    expect(panelNames(0));
    EXPECT_EQ(find<PageView>()->getPageIndex(), 0);
}

TEST_F(TeamJourney, ANewTeamHasAnEmptyPositionToFillAndALockedOne)
{
    signInFresh();
    tap("image:home/lock.png");
    expect("text:10级开放");
    tap("image:home/add.png");
    wait(2);
    shot("empty");
    // An empty position has nobody to dress, so tapping its shirt only brings the request to
    // choose a player first.
    tap("image:team/none_shirt");
    expect("text:请先选择上阵队员");

    tap("image:team/empty.png");
    expect("class:ReplaceRoleLayer");
}

TEST_F(TeamJourney, SwappingTwoPlayersMovesThemEverywhere)
{
    signInVeteran();
    // The pointer is kept across the swap and compared afterwards, so the answer has to update the
    // RoleCard in place rather than put a new object in the store.
    const RoleCard* first = team::cardAt(0);
    openTeam();
    swapFirstTwoRows();
    EXPECT_EQ(team::cardAt(1), first);
    expect(panelNames(0));
    expectAgreement();
}

// The tutorial dresses the player although the team screen shows an empty position.
TEST_F(TeamJourney, TheTutorialsClothesStepsTurnToAPositionWithAPlayer)
{
    signInFresh();
    tap("image:home/add.png");
    wait(2);
    for (const auto& [step, opens] : {std::pair{"teamShirt", "class:ReplaceShirtLayer"},
                                      {"teamShort", "class:ReplaceShortsLayer"},
                                      {"teamShoes", "class:ReplaceShoesLayer"}}) {
        post(step);
        wait(1);
        expectNo("text:请先选择上阵队员");
        // The opened screen would cover the team screen during the next step, so it is removed by
        // hand. If it never opened, expect has already recorded the failure and there is nothing
        // to remove.
        if (Node* screen = expect(opens))
            screen->removeFromParent();
        wait(1);
    }
}

TEST_F(TeamJourney, ASwapAlsoRebuildsThePagesWhileAnEmptyPositionIsShown)
{
    signInVeteran();
    // Empties the third position in the client only, so the tap below opens the team screen on a
    // page without a player. The swap then concerns two pages that are not in view.
    team::cardAt(2)->card_pos = 0;
    tap("class:FormationSprite > class:SelectRoleWidget#3");
    wait(1);
    swapFirstTwoRows();
    // A page carries its card as user object, so stale pages are found even though the third one
    // is on show.
    EXPECT_EQ(find<PageView>()->getPage(0)->getUserObject(), team::cardAt(0));
    EXPECT_EQ(find<PageView>()->getPage(1)->getUserObject(), team::cardAt(1));
}

TEST_F(TeamJourney, TheStripCountsAPlayerWhoJoins)
{
    signInVeteran();
    RoleCard* benched = team::cardAt(9);
    benched->card_pos = 0;
    openTeam();
    expect("class:TeamInfo > text=9/10");
    benched->card_pos = 10;
    // The strip learns of the change from this event, not from the write to card_pos, and must
    // count again from 9 to 10.
    post("oneRoleChange", benched);
    expect("class:TeamInfo > text=10/10");
}

TEST_F(TeamJourney, APositionThatOpensWhileTheScreenIsShownIsTheOneFilled)
{
    signInFresh();
    openTeam();
    // Raised only after the strip was built, so the strip still shows a lock there. With 5
    // positions open, opened is 6, and 6 is what the request must carry.
    const int opened = ++store().selfInfo->battle_card_num;
    tap("class:TeamInfo > image:home/lock.png");
    tap("class:ReplaceRoleLayer > class:SelectRoleWidget#1");
    tap("image:replace/th01");
    const auto requests = server().requests("/card/roleCardPosReplace");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(CommonUtil::valueForKeyInData(requests.front().body, "pos"), std::to_string(opened));
}

TEST_F(TeamJourney, ThePanelTellsWhereAPlayersTotalsComeFrom)
{
    signInVeteran();
    RoleCard& card = *team::cardAt(0);
    // Gives the ten parts distinct values in list order, b_atk 9001 to l_atk 9005 and b_def 9006
    // to l_def 9010, so that a number on the panel identifies its part.
    int value = 9000;
    for (int* part : {&card.b_atk, &card.j_atk, &card.x_atk, &card.z_atk, &card.l_atk, &card.b_def, &card.p_def,
                      &card.x_def, &card.z_def, &card.l_def})
        *part = ++value;
    openTeam();
    for (int part = 0; part < 10; ++part) {
        const Vec2 at = expect(format("class:PlayerPanel > text=%d", 9001 + part))->getPosition();
        // The attack parts stand in the left column and the defence parts in the right, five rows
        // each, 30 apart. Part 7 is x_def, 9008: right column, third row, y = 366 - 60 = 306.
        EXPECT_EQ(at.x > 144, part >= 5) << part;
        EXPECT_EQ(at.y, 366 - 30 * (part % 5)) << part;
    }
}

TEST_F(TeamJourney, SpecialTrainingSpendsManualsOrDiamondsAndRaisesTheTeamsTotals)
{
    signInVeteran();
    const int attack = store().totalAttack();
    const int manuals = store().selfInfo->s_manual;
    const int diamonds = store().selfInfo->stone;
    openTeam();
    tap("image:btn_enhance");
    // Five trainings at one manual each, then one paid with 50 diamonds.
    for (int training = 0; training < 5; ++training)
        tap("image:enhance/icon1#1");
    tap("image:enhance/icon2#2");
    shot("training");
    EXPECT_EQ(store().selfInfo->s_manual, manuals - 5);
    EXPECT_EQ(store().selfInfo->stone, diamonds - 50);
    EXPECT_GT(store().totalAttack(), attack);
    expect(format("class:TeamInfo > text=%d", store().totalAttack()));
    expectAgreement();
}

TEST_F(TeamJourney, ATrainingsBurstShowsEvenWhenItsAnswerComesAfterTheScreenHasGone)
{
    constexpr char kTraining[] = "/train/cardTrain";
    signInVeteran();
    // Whether a training bursts is not fixed, so each answer is edited to say that it did. The
    // pattern needs the field written without a space after the colon.
    server().rewrite(kTraining, [](const practice::ReceivedRequest&, std::string answer) {
        return std::optional(std::regex_replace(answer, std::regex(R"("is_burst":"0")"), R"("is_burst":"1")"));
    });
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "on the training screen" : "gone home");
        openTeam();
        tap("image:btn_enhance");
        server().hold(kTraining);
        tap("image:enhance/icon1#1");
        // Makes sure that the request has reached the server before the screen is left. Otherwise
        // the second round might not test a late answer at all.
        ASSERT_EQ(server().heldCount(), 1);
        WaitDialog::close();
        if (!stays)
            tap("image=home/tab_home.png");
        server().release(kTraining);
        // A count of zero only tells that the answer has left the server. The short wait after it
        // gives the client time to act on it.
        waitUntil([this] { return server().heldCount() == 0; });
        wait(0.1f);
        EXPECT_TRUE(sees("text=暴击"));
        expectAgreement();
        wait(2);
        if (stays)
            tap("image=home/tab_home.png");
    }
}

TEST_F(TeamJourney, WithoutAProfileNoPositionIsOpenAndSpecialTrainingShowsAnEmptyPurse)
{
    constexpr char kTrainData[] = "/train/trainData";
    signInVeteran();
    openTeam();
    server().hold(kTrainData);
    tap("image:btn_enhance");
    // No zero may be on show before the profile goes, or the two counted later would prove
    // nothing.
    EXPECT_EQ(count("class:RoleEnhanceLayer > class:TitleSprite > text=0"), 0);

    store().selfInfo = nullptr;
    server().release(kTrainData);
    settle();
    EXPECT_EQ(count("class:RoleEnhanceLayer > class:TitleSprite > text=0"), 2);
    EXPECT_EQ(team::openCount(), 0);
}

TEST_F(TeamJourney, UpgradingATacticCostsCoinsAndShowsItsNewLevel)
{
    signInVeteran();
    tap("image:btn_strategy");
    const Strategy* tactic = store().strategies.front();
    // Level and price are read before the tap, because the upgrade changes them in the same
    // record.
    const int level = tactic->level;
    const int coins = store().selfInfo->silver_coin - tactic->need_coin;
    tap("image:strategy/icon3#1");
    expect("text=升级成功");
    expect(format("text=LV.%d", level + 1));
    expect(format("text=%d", coins));
    shot("tactics");
    expectAgreement();
}

TEST_F(TeamJourney, ALongTeamBuildsItsRowsNearTheScreenAndAFarRowOffersTheSwapOnceASourceIsChosen)
{
    signInVeteran();
    // However many players an answer puts in the team, each is a row.
    int position = 0;
    for (RoleCard* card : store().roleCards)
        card->card_pos = ++position;
    openTeam();
    tap("image:team/icon1");
    // Fetches the rows anew at each call, because scrolling builds more of them. The tag, which is
    // a card's id on a row, tells rows from the layer's other images.
    const auto rows = [] { return findAll<ImageView>(find<ArrangeLayer>()); };
    const auto builtRows = [&] {
        return std::ranges::count_if(rows(), [](const ImageView* row) { return row->getTag() > 0 && row->isBuilt(); });
    };
    // The limits on built rows mean something only in a list much longer than they are.
    ASSERT_GE(position, 40);
    EXPECT_LE(builtRows(), 20);

    const int source = store().roleCards.front()->id;
    const int destination = store().roleCards.back()->id;
    tap("image:team/image2#1");
    auto* list = find<ListView>(find<ArrangeLayer>());
    ASSERT_NE(list, nullptr);
    list->jumpToPercent(100);
    wait(0.1f);
    shot("end");
    EXPECT_LE(builtRows(), 30);
    const auto* last = list->getItems().back().get();
    ASSERT_EQ(last->getTag(), destination);
    ASSERT_TRUE(last->isBuilt());
    // The row and the button within it both carry the card's id as their tag.
    const auto* swap = last->getChildByTag<Button>(destination);
    ASSERT_NE(swap, nullptr);
    EXPECT_TRUE(swap->isVisible());
    tap(swap->getWorldBox().centre());
    const std::vector<practice::ReceivedRequest> asked = server().requests("/card/switchPos");
    ASSERT_EQ(asked.size(), 1u);
    // The ending (&|$) stops a destination of 12 from matching 123.
    EXPECT_TRUE(
        std::regex_search(asked.front().body, std::regex(format("src_id=%d&des_id=%d(&|$)", source, destination))))
        << asked.front().body;
}
