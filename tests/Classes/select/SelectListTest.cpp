/*
 * Builds a sectioned list of player cards and checks selection, focus, the tutorial's messages and
 * the building of cells. The fixture is the list's delegate and writes what it is told into one
 * string, so the tests compare the order of events as well as their number. With multiple
 * selection cells are checked and sections have a box for all; otherwise a single cell takes the
 * focus. The tutorial talks to the list through posted events and gets a rectangle back as text.
 */
#include "Classes/select/SelectRoleList.h"
#include "tests/Classes/widgets/BareStageTest.h"

using namespace engine;

namespace {

class SelectListTest : public BareStageTest, public SelectLayoutTouchDelegate {
protected:
    /// Two sections: the players 1 to 5, then 101 to 100 + `purple`.
    SelectList* openList(bool multiSelect, int purple = 40)
    {
        SelectSections sections;
        for (int id = 1; id <= 5; ++id)
            sections["1蓝色"].push_back(player(id));
        for (int id = 101; id <= 100 + purple; ++id)
            sections["2紫色"].push_back(player(id, 3));
        // Naming the key is enough to create a third section, which stays empty.
        sections["3橙色"];
        SelectList* list = SelectRoleList::create(sections, multiSelect, !multiSelect);
        list->setContentSize({640, 900});
        runningScene()->addChild(ColorLayer::create({240, 225, 190}));
        runningScene()->place(list, {.at = {0, 96}});
        list->setDelegate(this);
        return list;
    }

    static std::vector<int> checkedIds(const SelectList& list)
    {
        std::vector<int> ids;
        for (const RoleCard* card : list.getSelections<RoleCard>())
            ids.push_back(card->id);
        return ids;
    }

    void itemTouchEvent(SelectWidget* cell) override
    {
        // Written as the card's id and a space, so taps and the words of the other callbacks line
        // up in one text.
        heard += std::to_string(cell->getUserObject<RoleCard>()->id) + ' ';
    }
    void checkAll() override { heard += "all "; }
    void checkNone() override { heard += "none "; }
};

} // namespace

TEST_F(SelectListTest, TapsAndTheCheckAllBoxCheckWithinOneSection)
{
    const SelectList& list = *openList(true);
    tap("class:SelectRoleWidget#7");
    tap("class:CheckBox#1");
    tap("class:SelectRoleWidget#2");
    // Cells are numbered from 1 through all sections: number 7 is the second purple player, 102.
    // Player 2 was unchecked again after the box had checked his section.
    EXPECT_EQ(checkedIds(list), (std::vector{1, 3, 4, 5, 102}));
    expectNo("image:replace/select");
    shot("multiple");

    tap("class:CheckBox#1");
    // One player of the section was already unchecked, yet the box clears the rest instead of
    // checking all. The purple player stays checked.
    EXPECT_EQ(checkedIds(list), std::vector{102});
    EXPECT_EQ(heard, "102 all 2 none ");
}

TEST_F(SelectListTest, OneCellOfAllSectionsHasTheFocus)
{
    const SelectList& list = *openList(false);
    tap("class:SelectRoleWidget#1");
    tap("class:SelectRoleWidget#6");
    EXPECT_EQ(count("image:replace/select"), 1);
    expect("class:SelectRoleWidget#6 > image:replace/select");
    expectNo("class:CheckBox");
    // The focus is only a mark: getSelections stays empty.
    EXPECT_TRUE(list.getSelections().empty());
    shot("single");
}

TEST_F(SelectListTest, TheTutorialScrollsItsCardIntoViewAndTapsIt)
{
    openList(false);
    std::string where;
    runningScene()->observe("selectrolecardRes3", [&](Object* answer) { where = Text::of(answer); });
    overhear("loadNextGuide");
    post("selectrolecardReq3");
    // No card has been named for the tutorial yet, so no position arrives.
    EXPECT_EQ(where, "");

    store().guideRoleId3 = 138;
    post("selectrolecardReq3");
    // A row holds four cells 150 apart. Card 138 is the 38th purple one, 9 full rows and 2 more,
    // so it is in the second column: 96 + 150 = 246.
    EXPECT_EQ(where, "246.000000,150.000000,108.000000,108.000000");
    wait(1);
    tap({246, 150});
    post("selectrolecard3");
    // The card is reported twice, once for the real tap and once for the tutorial's own event,
    // which also moves the guide on.
    EXPECT_EQ(heard, "138 138 loadNextGuide ");
}

TEST_F(SelectListTest, OfManyCardsOnlyThoseNearTheScreenAreBuiltYetEachShowsItsStateAndCanBeFound)
{
    // A cell counts as built once it has children; the others are empty placeholders.
    const auto built = [] {
        return std::ranges::count_if(findAll<SelectRoleWidget>(),
                                     [](const Node* cell) { return cell->getChildren().size() > 0; });
    };
    const SelectList& list = *openList(true, 4000);
    EXPECT_LT(built(), 100);

    // Checked before it was built, a far cell shows its mark once the tutorial has brought it into view, and the
    // level that its card reached meanwhile.
    tap("class:CheckBox#2");
    const Ref<RoleCard> trained = player(3997, 3);
    trained->card_level = 77;
    store().roleCards.push_back(trained);
    // Sent while the cell of this card is still unbuilt, so the new level has to be picked up when
    // it is built.
    post("oneRoleChange", trained.get());
    std::string where;
    runningScene()->observe("selectrolecardRes3", [&](Object* answer) { where = Text::of(answer); });
    store().guideRoleId3 = 3997;
    post("selectrolecardReq3");
    EXPECT_EQ(where, "96.000000,150.000000,108.000000,108.000000");
    wait(0.1f);
    EXPECT_LT(built(), 200);
    // The 5 blue cells come first, so card 3997 is cell 5 + 3897 = 3902.
    expect("class:SelectRoleWidget#3902 > image:package/check");
    expect("class:SelectRoleWidget#3902 > text=77");
    shot("far");
    tap({96, 150});
    // The box checked all 4000 purple cards, built or not, and the tap took one away.
    EXPECT_EQ(checkedIds(list).size(), 3999u);
    EXPECT_EQ(heard, "all 3997 ");
}

TEST_F(SelectListTest, AListWithoutRecordsExplainsWhereToGetSome)
{
    open(SelectRoleList::create({}, true, false));
    EXPECT_EQ(expect("text:当前还没有球员")->getPosition(), (Vec2{30, 1136 - 150}));
}
