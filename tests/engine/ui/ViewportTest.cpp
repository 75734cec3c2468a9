/*
 * Checks scroll views, lists and page views by where they put things, what they draw and which
 * touches they let through. The lists from addList show three rows of 100 in a window from (100,
 * 400) to (500, 700), row 0 at the top, and a row's button adds its number to trace when tapped.
 * offsetOf tells how far a list is scrolled down from its top. Long lists are watched through draw
 * counters, through callbacks that build and forget rows, and through Offscreen captures, whose y
 * runs downwards, so a world y is read at 1136 - y.
 */
#include "tests/engine/ui/WidgetStage.h"

#include "engine/platform/Offscreen.h"

using namespace engine;

namespace {

class ViewportTest : public WidgetStage {
protected:
    struct Grid {
        ListView* list;
        Layout* grid;
        std::vector<Layout*> cells; ///< from the top left, a row at a time
    };

    /// A list whose one item is a grid of `rows` rows of four empty cells of 100 by 100.
    Grid addGrid(int rows)
    {
        // Positions grow upwards, so the first row gets the greatest y. With 500 rows, cell 80 is
        // in row 20, column 0, and lands at (0, 47,900).
        Grid made{addList(0), Layout::create({400, 100.0f * static_cast<float>(rows)}), {}};
        for (int i = 0; i < 4 * rows; ++i)
            made.cells.push_back(made.grid->place(
                Layout::create({100, 100}),
                {.at = {100.0f * static_cast<float>(i % 4), 100.0f * static_cast<float>(rows - 1 - i / 4)}}));
        made.list->addItem(made.grid);
        return made;
    }
};

TEST_F(ViewportTest, ChildrenLiveInATopAlignedContainer)
{
    auto* view = scene->place(ScrollView::create({400, 300}));
    Node* child = view->place(Node::create(), {.tag = 7});
    EXPECT_EQ(child->getParent()->getParent(), view);
    EXPECT_EQ(view->getChildByTag(7), child);
    view->setContainerSize({10, 1000});
    // The width of 10 is raised to the view's 400, and the taller container hangs from the top:
    // 300 - 1000 = -700.
    EXPECT_EQ(view->getContainer()->getBoundingBox(), (Rect{{0, -700}, {400, 1000}}));
    view->removeAllChildren();
    EXPECT_TRUE(view->getChildren().empty());
    EXPECT_TRUE(view->getContainer()->isRunning());
}

TEST_F(ViewportTest, AListLinesUpRowsThatSizeThemselvesLate)
{
    ListView* list = addList(0);
    list->setItemMargin(-10);
    Widget* centred = Widget::create();
    Layout* scaled = Layout::create({100, 300});
    scaled->setScale(2);
    list->setItemGravity(Gravity::End);
    list->addItem(centred);
    list->addItem(Layout::create());
    list->addItem(scaled);
    // Sized only after it was added, which the layout has to catch up with by the next frame.
    centred->setContentSize({200, 100});
    driver.frame();
    // Drawn heights of 100, 0 and 600, less two margins of 10, make 680. Flush right, the first
    // item, 200 wide and placed by its centre, gets x 400 - 100 = 300 and y 680 - 50 = 630.
    EXPECT_EQ(list->getContainer()->getHeight(), 680);
    EXPECT_EQ(centred->getPosition(), Vec2(300, 630));
    EXPECT_EQ(scaled->getPosition(), Vec2(200, 0));

    centred->removeFromParent();
    driver.frame();
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getContainer()->getHeight(), 590);
}

TEST_F(ViewportTest, AListSpacesScaledItemsByTheirDrawnSize)
{
    auto* strip = scene->place(ListView::create({400, 84}, Direction::Horizontal));
    strip->setItemMargin(-10);
    std::vector<Widget*> icons;
    for (int i = 0; i < 3; ++i) {
        icons.push_back(Widget::create());
        icons.back()->setContentSize({100, 100});
        icons.back()->setScale(0.5f);
        strip->addItem(icons.back());
    }
    driver.frame();
    // An icon is drawn 50 wide and overlaps the next by 10, a step of 40; across the strip it is
    // centred, (84 - 50) / 2 = 17.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(icons[i]->getBoundingBox(), (Rect{{40.0f * static_cast<float>(i), 17}, {50, 50}})) << i;
}

TEST_F(ViewportTest, AListKeepsItsOffsetWhenRefilled)
{
    ListView* list = addList(13);
    list->jumpToPercent(50);
    for (const float pause : {0.0f, 1.0f}) {
        list->removeAllItems();
        driver.wait(pause);
        fill(list, 20);
        EXPECT_EQ(offsetOf(list), 500);
    }
    list->removeAllItems();
    fill(list, 4);
    // Four rows leave only 400 - 300 = 100 to scroll, so the old 500 is cut down to that.
    EXPECT_EQ(offsetOf(list), 100);
}

TEST_F(ViewportTest, PercentsAreClampedAndAJumpCancelsATimedScroll)
{
    ListView* list = addList(13);
    // Thirteen rows of 100 in a window of 300 leave 1000 to scroll. NaN counts as 0, and infinity
    // as the far end.
    for (const auto& [percent, offset] : {std::pair{250.0f, 1000}, {NAN, 0}, {INFINITY, 1000}, {-5.0f, 0}}) {
        list->jumpToPercent(percent);
        EXPECT_EQ(offsetOf(list), offset);
    }
    list->scrollToPercent(100, 1, false);
    driver.wait(0.5f);
    EXPECT_TRUE(list->isScrollingByItself());
    EXPECT_NEAR(offsetOf(list), 500, 20);
    list->jumpToPercent(10);
    // Another second passes so that the cancelled scroll would show if it were still running
    // towards 1000.
    driver.wait(1);
    EXPECT_EQ(offsetOf(list), 100);
}

TEST_F(ViewportTest, ADragFromAButtonScrollsOnceAndCancelsTheTap)
{
    ListView* list = addList(13);
    // Now both the button and the list hear the drag, which must still move the list by 100 and
    // not 200.
    list->getItem(2)->getChildrenOf<Button>().front()->setSwallowsTouches(false);
    driver.drag({300, 450}, {300, 550});
    driver.wait(1);
    EXPECT_NEAR(offsetOf(list), 100, 0.01);
    driver.tap({300, 750}); // the first row's button, now clipped
    EXPECT_EQ(trace, "");

    list->setTakesOverDrags(false);
    // The finger starts and ends on row 3, now at y 400 to 500; with the takeover off, this is a
    // tap and no scroll.
    driver.drag({300, 435}, {300, 465});
    EXPECT_NEAR(offsetOf(list), 100, 0.01);
    EXPECT_EQ(trace, "3");
}

TEST_F(ViewportTest, AFlickGlidesAndAnOverdragSpringsBackEvenIfItsRowGoes)
{
    ListView* list = addList(30);
    list->setBounces(true);
    driver.flick({300, 450}, {300, 650});
    ASSERT_TRUE(driver.waitUntil([&] { return !list->isScrollingByItself(); }));
    // The finger travelled 200, so more than 400 means the list went on by itself.
    EXPECT_GT(offsetOf(list), 400);

    list->jumpToPercent(0);
    driver.press({300, 650});
    driver.moveTo({300, 450});
    EXPECT_LT(offsetOf(list), 0);
    // Row 0 is the one pressed, and the finger is still down when it goes; the list must spring
    // back without that row or a release.
    list->removeItem(0);
    driver.wait(2);
    EXPECT_EQ(offsetOf(list), 0);
}

TEST_F(ViewportTest, ALongListSkipsFarRowsButNotWhatHangsIntoView)
{
    struct Counter : Node {
        void draw(Renderer&, const Affine&) override { ++*draws; }
        int* draws = nullptr;
    };
    int draws = 0;
    ListView* list = addList(0);
    for (int i = 0; i < 2000; ++i) {
        list->addItem(Layout::create({400, 100}));
        list->getItem(i)->place(create<Counter>())->draws = &draws;
    }
    // Row 20 has its foot at y 600 - 2000 = -1400, so this sprite shows at 600, inside the window.
    // The one in row 3 comes to 350, below the window's foot at 400, and is clipped.
    list->getItem(20)->place(Sprite::create("red.png"), {.at = {200, 2000}});
    list->getItem(3)->place(Sprite::create("red.png"), {.at = {200, 50}});

    Offscreen offscreen(windowSize());
    const Image image = offscreen.capture();
    EXPECT_LT(draws, 12);
    EXPECT_EQ(image.at(300, 1136 - 600), kRed);
    EXPECT_EQ(image.at(300, 1136 - 350), kBlack);
}

TEST_F(ViewportTest, ALongListBuildsWhatComesNearTheViewAndForgetsWhatIsScrolledFarAway)
{
    struct Rows {
        std::vector<Widget*> all;
        int built = 0;
        int forgotten = 0;

        bool shows(int index) const { return !all[index]->getChildren().empty(); }
        // Sums the actions on the rows' present children: one for a built row, whose picture
        // spins, and none for an empty one.
        int spinning() const
        {
            int count = 0;
            for (const Widget* row : all)
                for (const Node* child : row->getChildren())
                    count += child->countActions();
            return count;
        }
    } rows;
    // The list shows three rows; each row spins a picture for ever once it is built.
    ListView* list = addList(0);
    for (int i = 0; i < 2000; ++i) {
        Widget* row = rows.all.emplace_back(Layout::create({400, 100}));
        row->buildWhenSeen(
            [this, &rows, row, i] {
                ++rows.built;
                row->place(Sprite::create("blue.png"), {.at = {50, 50}})->run(forever(rotateBy(1, 360)));
                addButton(row, {200, 50}, std::to_string(i));
            },
            [&rows] { ++rows.forgotten; });
        list->addItem(row);
    }
    driver.frame();
    EXPECT_TRUE(rows.shows(0) && rows.shows(5));
    EXPECT_FALSE(rows.shows(7));
    // Three rows in view and three below; there is nothing above row 0 to build ahead.
    EXPECT_EQ(rows.built, 6);
    EXPECT_EQ(rows.spinning(), 6);

    // Far down, the rows there are built and those at the top forgotten, their spinning with them; back at the top,
    // they are built again.
    list->jumpToPercent(50);
    driver.frame();
    EXPECT_FALSE(rows.shows(0));
    EXPECT_TRUE(rows.shows(1000));
    EXPECT_EQ(rows.forgotten, 6);
    // Half of 199,700 is 99,850. The view with three rows' height on either side spans 99,550 to
    // 100,450, which touches rows 995 to 1004: ten.
    EXPECT_LE(rows.spinning(), 10);
    driver.tap(rows.all[1000]->toWorld({200, 50}));
    EXPECT_EQ(trace, "1000");

    // A container placed directly is seen within a frame, and a row asked for is built at once, wherever it lies.
    list->getContainer()->setPositionY(list->getContainer()->getPosition().y - 50'000);
    driver.frame();
    // Lowering the container by 50,000 took the offset from 99,850 to 49,850, where row 500 is in
    // view.
    EXPECT_TRUE(rows.shows(500));
    rows.all[1900]->buildNow();
    EXPECT_TRUE(rows.shows(1900));
    // Building on request does not keep a row: the next frame finds it far from the view and
    // forgets it.
    driver.frame();
    EXPECT_FALSE(rows.shows(1900));

    list->jumpToPercent(0);
    driver.frame();
    EXPECT_TRUE(rows.shows(0));
    EXPECT_FALSE(rows.shows(1000));
    EXPECT_LE(rows.spinning(), 10);
}

TEST_F(ViewportTest, CellsOfAGridInAListAreBuiltOnceNearTheViewAndAWidgetOutsideAnyListAtOnce)
{
    Grid made = addGrid(500);
    int built = 0;
    // With no callback for forgetting, a built cell stays built, so the return to the top adds
    // nothing to the 48.
    for (Layout* cell : made.cells)
        cell->buildWhenSeen([&built] { ++built; });
    driver.frame();
    // The three rows in view and three beyond it on either side, of four cells.
    EXPECT_EQ(built, 24);
    made.list->jumpToPercent(100);
    driver.frame();
    made.list->jumpToPercent(0);
    driver.frame();
    EXPECT_EQ(built, 48);

    Widget* alone = Widget::create();
    alone->buildWhenSeen([&built] { ++built; });
    EXPECT_FALSE(alone->isBuilt());
    scene->addChild(alone);
    EXPECT_TRUE(alone->isBuilt());
    EXPECT_EQ(built, 49);
}

TEST_F(ViewportTest, AGridInAListDrawsOnlyTheCellsInSightYetTakesTapsOnAny)
{
    struct Counter : Node {
        void draw(Renderer&, const Affine&) override { ++*draws; }
        int* draws = nullptr;
    };
    constexpr int kColumns = 4;
    constexpr int kRows = 500;
    int draws = 0;
    ListView* list = addList(0);
    auto* grid = Layout::create({400, 100 * kRows});
    std::vector<Layout*> cells;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const Vec2 corner{100.0f * static_cast<float>(i % kColumns),
                          100.0f * static_cast<float>(kRows - 1 - i / kColumns)};
        Layout* cell = cells.emplace_back(grid->place(Layout::create({100, 100}), {.at = corner}));
        cell->place(create<Counter>())->draws = &draws;
        addButton(cell, {50, 50}, std::to_string(i));
    }
    list->addItem(grid);
    // A far cell's sprite hangs into the view, and so does a far cell's polygon.
    cells[80]->place(Sprite::create("red.png"), {.at = {50, 1950}});
    DrawNode* polygon = cells[84]->place(DrawNode::create());
    const Vec2 corners[] = {{0, 2000}, {100, 2000}, {100, 2025}, {0, 2025}};
    polygon->addPolygon(corners, kBlue);

    Offscreen offscreen(windowSize());
    Image image = offscreen.capture();
    EXPECT_LT(draws, 60);
    // Cell 80 has its foot at y -1400, which puts the sprite at 550; cell 84, a row lower, puts
    // the polygon at 500 to 525, sampled at 512.
    EXPECT_EQ(image.at(150, 1136 - 550), kRed);
    EXPECT_EQ(image.at(150, 1136 - 512), kBlue);

    // The last cell, moved onto the first row, shows there at once.
    cells.back()->place(Sprite::create("blue.png"), {.at = {50, 50}});
    cells.back()->setPosition(cells[2]->getPosition());
    image = offscreen.capture();
    const Vec2 moved = cells.back()->toWorld({50, 50});
    EXPECT_EQ(image.at(truncateToInt(moved.x), truncateToInt(1136 - moved.y)), kBlue);

    // A jump far down shows the cells there at once, and they take taps.
    list->jumpToPercent(50);
    draws = 0;
    cells[1000]->place(Sprite::create("blue.png"), {.at = {20, 20}});
    image = offscreen.capture();
    const Vec2 shown = cells[1000]->toWorld({20, 20});
    EXPECT_EQ(image.at(truncateToInt(shown.x), truncateToInt(1136 - shown.y)), kBlue);
    EXPECT_LT(draws, 60);
    driver.tap(cells[1001]->toWorld({50, 50}));
    EXPECT_EQ(trace, "1001");
}

TEST_F(ViewportTest, AFarCellThatChangesShapeShowsAtOnceWhatNowHangsIntoView)
{
    // Each change is made to a far cell once every cell has been measured, and brings its colour to the list's
    // second row, 2,000 below where the cell lies.
    struct Change {
        const char* what;
        Color shown;
        std::function<void(Layout& cell)> make;
    };
    const auto red = [] { return Sprite::create("red.png"); };
    const Change changes[] = {
        {"a child is added", kRed,
         [&](Layout& cell) {
             cell.place(red(), {.at = {50, 1950}});
         }},
        {"a child moves", kRed,
         [&](Layout& cell) {
             cell.place(red())->setPosition({50, 1950});
         }},
        {"a grandchild moves", kRed,
         [&](Layout& cell) {
             // The sprite moves under a plain node, so its new reach has to be passed up two
             // levels to the cell.
             cell.place(create<Node>())->place(red())->setPosition({50, 1950});
         }},
        {"a child grows", kRed,
         [&](Layout& cell) {
             cell.place(red(), {.at = {50, 0}})->setScale(100);
         }},
        {"a polygon is drawn", kBlue,
         [](Layout& cell) {
             const Vec2 corners[] = {{0, 1900}, {100, 1900}, {100, 2000}, {0, 2000}};
             cell.place(DrawNode::create())->addPolygon(corners, kBlue);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        scene->removeAllChildren();
        const std::vector<Layout*> cells = addGrid(500).cells;
        Offscreen offscreen(windowSize());
        Image image = offscreen.capture();
        // The capture before this has measured the cells and shows the spot empty; without it the
        // change would not meet bounds already worked out.
        ASSERT_EQ(image.at(150, 1136 - 550), kBlack);

        change.make(*cells[80]);
        image = offscreen.capture();
        EXPECT_EQ(image.at(150, 1136 - 550), change.shown);
    }
}

TEST_F(ViewportTest, WhatAFarCellDrawsOutsideItsSizeShowsWhereItHangsIntoView)
{
    // Tall words and pictures from a cell some 1,000 above the view: they reach down across the whole view.
    Image::filled(10, 3000, kRed).savePng(folder / "tall.png");
    std::string lines;
    for (int i = 0; i < 150; ++i)
        lines += "十\n";
    const TextStyle inBox{.size = 24, .box = {100, 40}};
    struct Hanging {
        const char* what;
        std::function<void(Layout& cell)> make;
        /// Done after a frame, once the cell has been measured.
        std::function<void(Layout& cell)> grow = [](Layout&) {};
    };
    const Hanging cases[] = {
        {"words that overflow their box",
         [&](Layout& cell) {
             cell.place(Label::create(lines, inBox), {.at = {0, 100}, .anchor = Anchor::TopLeft});
         }},
        {"words that grow to overflow their box",
         [&](Layout& cell) {
             cell.place(Label::create("十", inBox), {.at = {0, 100}, .anchor = Anchor::TopLeft});
         },
         [&](Layout& cell) { cell.getChildrenOf<Label>().back()->setText(lines); }},
        {"a button's title taller than its picture",
         [&](Layout& cell) {
             addButton(&cell, {50, 50}, lines);
         }},
        {"a button's title that grows taller than its picture",
         [&](Layout& cell) {
             addButton(&cell, {50, 50}, "十");
         },
         [&](Layout& cell) { cell.getChildrenOf<Button>().back()->setTitle(lines); }},
        {"a check box's mark taller than its box",
         [](Layout& cell) {
             // From the cell's centre at y 1,500 to the window's foot at 400 is 1,100, so a
             // picture centred there must be over 2,200 tall to cross the window; tall.png has
             // 3,000.
             cell.place(CheckBox::create("blue.png", "tall.png"), {.at = {50, 50}})->setChecked(true);
         }},
        {"a slider's knob taller than its bar",
         [](Layout& cell) {
             cell.place(Slider::create("blue.png", "blue.png", "tall.png"), {.at = {50, 50}});
         }},
    };
    for (const Hanging& hanging : cases) {
        SCOPED_TRACE(hanging.what);
        scene->removeAllChildren();
        const Grid grid = addGrid(500);
        const std::vector<Layout*>& cells = grid.cells;
        grid.list->jumpToPercent(50);
        Offscreen offscreen(windowSize());
        offscreen.capture();

        hanging.make(*cells[4 * 240]);
        offscreen.capture();
        // Grown only after a capture, so that the old, small bounds are known and have to be given
        // up.
        hanging.grow(*cells[4 * 240]);
        // Row 240 ends 24,100 below the top and the list stands at 24,850, so the cell's foot is
        // at 1,450, 750 above the window's top.
        ASSERT_GT(cells[4 * 240]->getWorldBox().bottom(), 1000);
        const Image image = offscreen.capture();
        int lit = 0;
        for (int y = 400; y < 700; ++y)
            for (int x = 100; x < 200; ++x)
                lit += image.at(x, 1136 - y) != kBlack ? 1 : 0;
        EXPECT_GT(lit, 100);
    }
}

TEST_F(ViewportTest, ALongListsRowsMayChangeWhileItIsDrawn)
{
    // A row that, when drawn, adds a row or reshapes all the others.
    struct Changer : Node {
        void draw(Renderer&, const Affine&) override
        {
            // Taken out before it is called, so a change runs once, though the node is drawn in
            // later captures too.
            if (const auto now = std::exchange(change, {}))
                now();
        }
        std::function<void()> change;
    };
    const auto [list, grid, cells] = addGrid(50);
    auto* changer = cells[0]->place(create<Changer>());
    Offscreen offscreen(windowSize());
    offscreen.capture();

    changer->change = [&] {
        for (Layout* cell : cells)
            cell->setContentSize({100, 99});
    };
    offscreen.capture();
    changer->change = [&] { cells[1]->place(Sprite::create("red.png"), {.at = {50, 50}}); };
    offscreen.capture();
    // Here the grid itself gains a child during its own drawing, at the middle of the last cell of
    // the first row.
    changer->change = [&] { grid->place(Sprite::create("blue.png"), {.at = {350, 4950}}); };
    offscreen.capture();
    // The added picture may miss the frame that added it, so the check reads the next.
    const Image image = offscreen.capture();
    EXPECT_EQ(
        image.at(truncateToInt(cells[1]->toWorld({50, 50}).x), truncateToInt(1136 - cells[1]->toWorld({50, 50}).y)),
        kRed);
    const Vec2 blue = grid->toWorld({350, 4950});
    EXPECT_EQ(image.at(truncateToInt(blue.x), truncateToInt(1136 - blue.y)), kBlue);
}

TEST_F(ViewportTest, AFarCellMovedIntoViewWhileTheGridIsDrawnShowsThereFromTheNextFrame)
{
    // A cell in view, when drawn, moves the first cell, which the grid has already passed over in that frame.
    struct Mover : Node {
        void draw(Renderer&, const Affine&) override
        {
            if (const auto now = std::exchange(move, {}))
                now();
        }
        std::function<void()> move;
    };
    const auto [list, grid, cells] = addGrid(500);
    list->jumpToPercent(100);
    cells.front()->place(Sprite::create("blue.png"), {.at = {50, 50}});
    auto* mover = cells.back()->place(create<Mover>());
    Offscreen offscreen(windowSize());
    offscreen.capture();

    // The mover sits in the last cell; the target is the place of the cell to its left, in the
    // bottom row.
    mover->move = [&] { cells.front()->setPosition(cells[cells.size() - 2]->getPosition()); };
    offscreen.capture();
    const Vec2 shown = cells.front()->toWorld({50, 50});
    ASSERT_GT(shown.y, 400);
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_EQ(offscreen.capture().at(truncateToInt(shown.x), truncateToInt(1136 - shown.y)), kBlue) << frame;
}

TEST_F(ViewportTest, PagesTurnByCallAndByADragAcrossAListInside)
{
    auto* pages = scene->place(PageView::create({640, 1136}));
    pages->onTurn([this](PageView* view) { trace += std::to_string(view->getPageIndex()); });
    for (int i = 0; i < 3; ++i)
        pages->addPage(Layout::create());
    ListView* list = pages->getPage(1)->place(addList(13));

    pages->scrollToPage(1);
    // The pages are 0 to 2, so this call has no effect and the scroll to page 1 goes on.
    pages->scrollToPage(3);
    // The index changes as soon as the scroll is asked for; the turn is reported later, so the
    // trace is still empty here.
    EXPECT_EQ(pages->getPageIndex(), 1);
    EXPECT_EQ(trace, "");
    driver.wait(1);
    driver.drag({300, 450}, {330, 650});
    EXPECT_NEAR(offsetOf(list), 200, 0.01);
    // 250 across against 30 up counts as sideways, so the pages take this drag; the one before, 30
    // across and 200 up, was the list's.
    driver.drag({300, 450}, {50, 480});
    driver.wait(1);
    EXPECT_NEAR(offsetOf(list), 200, 0.01);
    EXPECT_EQ(trace, "12");

    pages->getPage(2)->removeFromParent();
    // With the page shown gone, the one before it takes the view without a wait and without a turn
    // being reported.
    EXPECT_EQ(pages->getPage(1)->getPosition(), Vec2());
    pages->removeAllPages();
    pages->addPage(Layout::create());
    driver.wait(1);
    EXPECT_EQ(pages->getPageIndex(), 0);
    EXPECT_EQ(trace, "12");
}

TEST_F(ViewportTest, ComingBackToThePageShownIsNoTurn)
{
    auto* pages = scene->place(PageView::create({640, 1136}));
    pages->onTurn([this](PageView* view) { trace += std::to_string(view->getPageIndex()); });
    for (int i = 0; i < 3; ++i)
        pages->addPage(Layout::create());

    pages->scrollToPage(0);
    EXPECT_FALSE(pages->isScrollingByItself());
    // 50 of 640 is too little to turn the page; the later drag of 250 is enough.
    driver.drag({300, 450}, {250, 450});
    EXPECT_TRUE(pages->isScrollingByItself());
    driver.wait(1);
    EXPECT_EQ(pages->getPage(0)->getPosition(), Vec2());
    pages->scrollToPage(1);
    driver.wait(0.1f);
    // Turned back before arrival, so page 1 was never shown at rest and nothing is reported.
    pages->scrollToPage(0);
    driver.wait(1);
    EXPECT_EQ(trace, "");

    driver.drag({300, 450}, {50, 450});
    driver.wait(1);
    pages->scrollToPage(1);
    driver.wait(1);
    EXPECT_EQ(trace, "1");
}

} // namespace

TEST_F(ViewportTest, ATouchOnALongListFindsWhatIsUnderItHoweverTheRowsChange)
{
    ListView* list = addList(40);
    constexpr Vec2 kFinger{300, 550}; // on row 1
    const auto taker = [&] {
        driver.tap(kFinger);
        return std::exchange(trace, "");
    };
    const auto buttonOf = [&](int row) { return list->getItem(row)->getChildren().front(); };
    const auto bringUnderFinger = [&](Node* node) { node->setPosition(node->getParent()->toLocal(kFinger)); };
    Node* moved = buttonOf(1);
    ASSERT_EQ(taker(), "1");

    struct Case {
        const char* change;
        std::function<void()> make;
        const char* taker;
    };
    // The cases build on each other, so their order matters. Among buttons under the finger the
    // one drawn last answers, which is that of the later row unless its order is lower. Row 25 has
    // to be back in its own slot by the time row 30 is drawn beneath, or it would answer in place
    // of row 1.
    const Case cases[] = {
        {"a far row moves to lay its button under the finger",
         [&] {
             list->getItem(25)->setPosition(list->getContainer()->toLocal(kFinger) - Vec2{200, 50});
         },
         "25"},
        {"a farther row's button moves there", [&] { bringUnderFinger(buttonOf(30)); }, "30"},
        {"the last row's button grows over it", [&] { buttonOf(39)->setScale(200); }, "39"},
        {"that row goes", [&] { list->removeItem(39); }, "30"},
        {"the row over row 1 is drawn beneath it", [&] { list->getItem(30)->setOrder(-1); }, "1"},
        {"row 1's button takes touches no more", [&] { as<Widget>(moved)->setTouchEnabled(false); }, "30"},
        {"and again", [&] { as<Widget>(moved)->setTouchEnabled(true); }, "1"},
        {"it moves into a row drawn later, and off the finger",
         [&] {
             // The button keeps its title 1 in row 20; 500 to the left it no longer covers the
             // finger, so row 30 answers.
             list->getItem(20)->place(moved, {.at = {-500, 0}});
         },
         "30"},
        {"and back under it", [&] { bringUnderFinger(moved); }, "1"},
        {"a row added at the end holds a button under the finger",
         [&] {
             auto* row = Layout::create({400, 100});
             list->addItem(row);
             // The new row needs its final place first: the finger is converted through it, and a
             // later layout would carry the button away.
             director().layOutNow();
             bringUnderFinger(addButton(row, {}, "new"));
         },
         "new"},
    };
    for (const Case& each : cases) {
        each.make();
        EXPECT_EQ(taker(), each.taker) << each.change;
    }
}

TEST_F(ViewportTest, ARowScrolledOutOfTheWindowTakesNoTouchThereButWhatHearsAllStillHearsIt)
{
    addButton(scene, {300, 350}, "beneath");
    // Row 3 lies below the window, over the button beneath; row 35 far below.
    ListView* list = addList(40);
    // Refuses the touch, so the button beneath can still take it. A plain listener is not bound to
    // its node's area, hence it hears a touch some 3,000 above its row.
    list->getItem(35)->listenToTouches({.began = [&](const Touch&) { return trace += "heard", false; }});
    driver.tap({300, 350});
    EXPECT_EQ(trace, "heardbeneath");
}
