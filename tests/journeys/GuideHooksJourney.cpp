// The tutorial hooks that the practice script has no use for. TutorialJourney plays the others.
#include "Classes/cards/ClothesTrainLayer.h"
#include "Classes/cards/RoleTrainLayer.h"
#include "Classes/select/SelectWidget.h"
#include "Classes/stages/TaskWidget.h"
#include "tests/Classes/cards/CardsTest.h"
#include "tests/Classes/stages/StagesTest.h"

using namespace engine;

namespace {

/// Does a step as the tutorial does. The hole must be on the screen and on the target, and the tutorial must go on.
void follow(GameTest& game, const std::string& stem, const std::string& suffix, const GameTest::Target& target)
{
    SCOPED_TRACE(stem + suffix);
    game.wait(1);
    // The step reads the hole from the guide itself, and the two checks below compare that point
    // with the window and with the target's box.
    const std::optional<Vec2> hole = GameTest::askGuide(stem, suffix);
    ASSERT_TRUE(hole);
    game.wait(1); // a list may scroll its target to the hole
    EXPECT_TRUE((Rect{{}, windowSize()}.contains(*hole)));
    EXPECT_TRUE(game.expect(target)->getWorldBox().contains(*hole));

    // The counter's address is also the observer's key, and the lambda writes to this local
    // variable. The observer must therefore be removed before the function returns, or a later
    // notice would write to a dead stack frame.
    int advances = 0;
    addObserver(&advances, "loadNextGuide", [&](Object*) { ++advances; });
    // The notice's name drops the ending "Pos" and adds the suffix: "task3Pos" posts "task3". A
    // stem without "Pos" stays whole, since rfind gives npos: "selectshirt" with "4" posts
    // "selectshirt4".
    post(stem.substr(0, stem.rfind("Pos")) + suffix);
    game.settle();
    removeObservers(&advances);
    // None would leave the tutorial stuck on this step, and two would jump over the next one.
    EXPECT_EQ(advances, 1);
}

using StageHooks = StagesTest;
using CardHooks = CardsTest;

TEST_F(StageHooks, TabsAndCloseButtonsLeadToTheirScreens)
{
    signInVeteran();
    follow(*this, "ladderTab", "", "image:home/tab_ladder");
    expect("image:ladder/btn_rule");

    openPage("tzs");
    tap("class:EliteWidget2#1");
    follow(*this, "closeBtn", "", "class:ElitePopLayer > image:signin/gb01");
    expectNo("class:ElitePopLayer");
    follow(*this, "taskTab", "", "image=instance/cgs.png");
    expect("class:SectionLayer");
}

TEST_F(StageHooks, EachOfTheFirstTenTasksIsCarriedOut)
{
    signInFresh();
    openSection(1);
    int id = 0;
    // The condition looks at the task that the last round played, not at the one now planned. With
    // id 9 another round runs, reads 10 and plays it, and only then does the loop end. The bound
    // of 20 leaves room for rounds that repeat a task, and stops a plan that never moves on.
    for (int move = 0; move < 20 && id < 10; ++move) {
        id = profile().plan_task_id;
        wait(1);
        const auto cards = findAll<TaskWidget>();
        const auto card = std::ranges::find(cards, id, [](TaskWidget* each) { return each->getTask()->task_id; });
        // The button is read through this iterator, so a task without a card on the page must end
        // the test here.
        ASSERT_NE(card, cards.end());
        follow(*this, format("task%dPos", id), "", (*card)->getButton());
        while (sees("class:TalkLayer"))
            tap({320, 568});
        if (sees("class:ReplayLayer5")) {
            finishMatch();
        } else {
            expect("class:DialLayer");
            wait(3);
            tap({320, 140});
        }
        collectRewards();
    }
    EXPECT_EQ(id, 10);
}

TEST_F(CardHooks, TheChosenMaterialIsTicked)
{
    const struct {
        const KindCase& kind;
        const char* stem;
        const char* suffix;
        // The field of the store that holds the chosen card's id for this row's hook.
        int GameState::*choice;
    } cases[] = {
        {kPlayers, "selectrolecard", "4", &GameState::guideRoleId4},
        {kPlayers, "selectrolecard", "6", &GameState::guideRoleId6},
        {kShirts, "selectshirt", "3", &GameState::guideShirtId3},
        {kShirts, "selectshirt", "4", &GameState::guideShirtId4},
        {kShorts, "selectshort", "3", &GameState::guideShortId3},
        {kShorts, "selectshort", "4", &GameState::guideShortId4},
    };
    for (const auto& [kind, stem, suffix, choice] : cases) {
        Card* goal = give(kind.blue);
        const Card* material = idle(kind.experience);
        // The id is stored before the screen opens and the hook is asked, because the hole is then
        // expected on this very card's cell.
        store().*choice = material->id;
        Node* screen = nullptr;
        // The cast gives null for shirts and shorts, which share the clothes' screen.
        if (auto* player = as<RoleCard>(goal))
            screen = open(RoleTrainLayer::create(player));
        else
            screen = open(ClothesTrainLayer::create(as<ClothesCard>(goal)));

        follow(*this, stem, suffix, cellOf(material));
        EXPECT_TRUE(as<SelectWidget>(expect(cellOf(material)))->isChecked()) << stem << suffix;
        // The next row must not find its cell or its hole on this row's screen.
        screen->removeFromParent();
    }
}

TEST_F(CardHooks, EitherPairOfShoesIsPutOn)
{
    for (const auto& [suffix, shoesId] : {std::pair{"", 30012}, {"2", 30011}}) {
        // The pair is entered on both sides, under a number on the server and under the same
        // number as text in the game's store.
        server().editPlayer([&](practice::Player& player) { player.idleShoes[shoesId] = 1; });
        store().freeShoes[std::to_string(shoesId)] = 1;
        tap("image:home/tab_team");
        follow(*this, "teamShoes", "", "class:FormationLayer > class:SelectShoesWidget");
        tap("class:ShoeDetailLayer > image:replace/th01");
        follow(*this, "selectshoes", suffix, shoesCell(shoesId));
        follow(*this, "shoesreplace", "", "class:ReplaceShoesLayer > image:replace/th01");
        expectNo("class:ReplaceShoesLayer");
        EXPECT_EQ(store().getRoleByPos(1)->shoes_id, shoesId);
        // Back to the home screen, so that the second pair takes the same way from the start.
        tap("image:home/tab_home");
    }
}

} // namespace
