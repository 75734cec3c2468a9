#include "Classes/data/DataCenter.h"
#include "Classes/team/FormationLayer.h"
#include "Classes/team/TeamPositions.h"
#include "tests/support/GameTest.h"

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

    void swapFirstTwoRows()
    {
        tap("image:team/icon1");
        tap("image:team/image2#1");
        shot("arrange");
        tap("image:team/icon2#1");
        tap("class:ArrangeLayer > image:gb01");
    }

    void expectAgreement()
    {
        practice::Player saved = server().player();
        EXPECT_EQ(store().selfInfo->silver_coin, saved.coins);
        EXPECT_EQ(store().selfInfo->stone, saved.diamonds);
        EXPECT_EQ(store().selfInfo->s_manual, saved.manuals);
        for (const RoleCard* card : store().roleCards)
            EXPECT_EQ(card->card_pos, saved.cards.at(card->id).position) << card->card_name;
    }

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
    tap("image:team/none_shirt");
    expect("text:请先选择上阵队员");

    tap("image:team/empty.png");
    expect("class:ReplaceRoleLayer");
}

TEST_F(TeamJourney, SwappingTwoPlayersMovesThemEverywhere)
{
    signInVeteran();
    const RoleCard* first = team::cardAt(0);
    openTeam();
    swapFirstTwoRows();
    EXPECT_EQ(team::cardAt(1), first);
    expect(panelNames(0));
    expectAgreement();
}

TEST_F(TeamJourney, ASwapAlsoRebuildsThePagesWhileAnEmptyPositionIsShown)
{
    signInVeteran();
    team::cardAt(2)->card_pos = 0;
    tap("class:FormationSprite > class:SelectRoleWidget#3");
    wait(1);
    swapFirstTwoRows();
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
    post("oneRoleChange", benched);
    expect("class:TeamInfo > text=10/10");
}

TEST_F(TeamJourney, SpecialTrainingSpendsManualsOrDiamondsAndRaisesTheTeamsTotals)
{
    signInVeteran();
    const int attack = store().totalAttack();
    const int manuals = store().selfInfo->s_manual;
    const int diamonds = store().selfInfo->stone;
    openTeam();
    tap("image:btn_enhance");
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

TEST_F(TeamJourney, UpgradingATacticCostsCoinsAndShowsItsNewLevel)
{
    signInVeteran();
    tap("image:btn_strategy");
    const Strategy* tactic = store().strategies.front();
    const int level = tactic->level;
    const int coins = store().selfInfo->silver_coin - tactic->need_coin;
    tap("image:strategy/icon3#1");
    expect("text=升级成功");
    expect(format("text=LV.%d", level + 1));
    expect(format("text=%d", coins));
    shot("tactics");
    expectAgreement();
}
