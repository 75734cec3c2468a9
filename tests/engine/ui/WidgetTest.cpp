/*
 * Drives buttons, image views, check boxes and edit boxes with simulated touches and typing, then
 * checks their events, sizes, pictures and text. Handlers append to the fixture's trace while the
 * driver delivers input, so comparing the string checks the order of events as well as their
 * number. Sizes come from a picture, a listed room, a title or a fingertip minimum, and several
 * tests switch one widget between these.
 */
#include "tests/engine/ui/WidgetStage.h"

#include "engine/platform/Offscreen.h"
#include "engine/platform/TextInput.h"

using namespace engine;

namespace {

using WidgetTest = WidgetStage;

TEST_F(WidgetTest, AButtonShowsItsPressAndAReleaseOffItIsCancelled)
{
    Button* button = addButton(scene, {300, 300}, "");
    // The phase indexes the string, so 0 to 3 write b, m, e and c. The press, the move and the
    // release outside give "bmc", and the full tap adds "be".
    button->onTouch([this](Widget*, TouchPhase phase) { trace += "bmec"[static_cast<int>(phase)]; });
    driver.press({300, 300});
    EXPECT_EQ(button->getShownPicture(), "blue.png");
    driver.moveTo({500, 300});
    EXPECT_EQ(button->getShownPicture(), "red.png");
    driver.release();
    driver.tap({300, 300});
    EXPECT_EQ(trace, "bmcbe");
}

TEST_F(WidgetTest, WhoTakesATouch)
{
    addButton(scene, {300, 300}, "under");
    // The button lies far outside this 10 by 10 parent and must still be hit.
    auto* panel = scene->place(Layout::create({10, 10}));
    Button* over = addButton(panel, {300, 300}, "over");
    scene->place(ImageView::create("red.png"), {.at = {300, 300}});
    const auto takers = [&](Vec2 at = {300, 300}) {
        driver.tap(at);
        // Emptying the trace here lets each expectation see its own tap alone.
        return std::exchange(trace, "");
    };

    EXPECT_EQ(takers(), "over");
    over->setSwallowsTouches(false);
    EXPECT_EQ(takers(), "overunder");
    // Turned, the 100 by 40 button spans 280 to 320 across and 250 to 350 up, so (300, 345) hits
    // it and (345, 300) falls through to the one below.
    over->setRotation(90);
    EXPECT_EQ(takers({300, 345}), "over");
    EXPECT_EQ(takers({345, 300}), "under");
    panel->setEnabled(false);
    EXPECT_EQ(takers(), "under");
    panel->setEnabled(true);
    panel->setVisible(false);
    EXPECT_EQ(takers(), "under");
}

TEST_F(WidgetTest, APictureGivesTheSizeAndIsNoChild)
{
    auto* view = ImageView::create("red.png");
    view->addChild(Node::create());
    view->setPicture("blue.png");
    view->setPicture("");
    EXPECT_EQ(view->getChildren().size(), 1u);
    view->removeAllChildren();
    view->setContentSize({200, 80});
    // The requested 200 by 80 is kept but has no effect until the nine-part mode lets the picture
    // stretch.
    EXPECT_EQ(view->getContentSize(), Size(30, 30));
    view->setNinePart();
    EXPECT_EQ(view->getContentSize(), Size(200, 80));
    EXPECT_EQ(ImageView::create("missing.png")->getContentSize(), Size());
    EXPECT_EQ(Button::create("missing.png")->getShownPicture(), "");
}

TEST_F(WidgetTest, AWidgetTappedForAMissingPictureIsStillAFingertip)
{
    constexpr float kFinger = Widget::kFingerWidth;
    addButton(scene, {300, 300}, "bare")->setPictures("missing.png");
    Button* titled = addButton(scene, {300, 900}, "a title far wider than any finger");
    titled->setPictures("missing.png");
    ImageView* view = scene->place(ImageView::create("missing.png"), {.at = {300, 600}});
    EXPECT_EQ(view->getContentSize(), Size());
    view->onTap([this] { trace += "view"; });
    // Both taps land one unit inside a fingertip square centred on the widget, one at its side and
    // one at its lower edge.
    for (const Vec2 at : {Vec2{300 + kFinger / 2 - 1, 300}, Vec2{300, 600 - kFinger / 2 + 1}})
        driver.tap(at);
    EXPECT_EQ(trace, "bareview");
    view->setTouchEnabled(false);
    EXPECT_EQ(view->getContentSize(), Size());
    EXPECT_GT(titled->getWidth(), kFinger);
    EXPECT_EQ(titled->getHeight(), kFinger);

    Button* roomy = Button::create("missing.png");
    roomy->setContentSize({120, 50});
    for (const Button* button : {Button::create("missing.png"), Button::create("", "blue.png")})
        EXPECT_EQ(button->getContentSize(), Size(kFinger, kFinger));
    EXPECT_EQ(roomy->getContentSize(), Size(120, 50));
}

TEST_F(WidgetTest, WhatIsBuiltOnAMissingPictureKeepsItsListedRoom)
{
    // This table outlives the widgets, so the test empties it again before it ends.
    textures::setRooms({{"gone.png", {200, 60}}});
    EXPECT_EQ(textures::roomOf("gone.png"), Size(200, 60));
    EXPECT_EQ(textures::roomOf("red.png"), Size(100, 40));
    EXPECT_EQ(textures::roomOf("missing.png"), std::nullopt);

    ImageView* view = ImageView::create("gone.png");
    EXPECT_EQ(view->getContentSize(), Size(200, 60));
    view->setPicture("missing.png");
    EXPECT_EQ(view->getContentSize(), Size());
    EXPECT_EQ(Button::create("gone.png")->getContentSize(), Size(200, 60));
    // The title widens the room, and the picture's coming back gives its own size.
    Button* titled = Button::create("gone.png");
    titled->setTitle("a title far wider than the room it stands in");
    EXPECT_GT(titled->getWidth(), 200);
    EXPECT_EQ(titled->getHeight(), 60);
    view->setPicture("gone.png");
    view->setTouchEnabled(true);
    EXPECT_EQ(view->getContentSize(), Size(200, 60));
    titled->setPictures("red.png");
    EXPECT_EQ(titled->getContentSize(), Size(100, 40));
    textures::setRooms({});
    EXPECT_EQ(ImageView::create("gone.png")->getContentSize(), Size());
}

TEST_F(WidgetTest, APictureFadesWithItsWidgetAndCoversNegativeOrders)
{
    auto* view = scene->place(ImageView::create("red.png"), {.at = {100, 100}, .opacity = 128});
    view->place(Sprite::create("blue.png"), {.at = view->getCentre(), .order = -1});
    Offscreen offscreen(windowSize());
    offscreen.draw();
    // Rows count from the top, so y 100 is row 1036 of 1136. The child stays opaque and is drawn
    // first; red at 128/255 over it leaves 128 red and 127 blue.
    const Color pixel = offscreen.capture().at(100, 1036);
    EXPECT_NEAR(pixel.r, 128, 2);
    EXPECT_NEAR(pixel.b, 127, 2);
}

TEST_F(WidgetTest, ACheckBoxChangesBeforeItsHandler)
{
    auto* box = scene->place(CheckBox::create("red.png", "blue.png"), {.at = {300, 300}});
    box->onChange([this](CheckBox* sender, bool checked) {
        // A question mark would show that the box still held its old state when the handler ran.
        trace += checked != sender->isChecked() ? '?' : checked ? '+' : '-';
    });
    driver.tap(box);
    driver.tap(box);
    driver.drag({300, 300}, {300, 500});
    // Neither the drag that ends off the box nor a change made by code may call the handler.
    box->setChecked(true);
    EXPECT_EQ(trace, "+-");
}

TEST_F(WidgetTest, AnEditBoxTakesTextWhileItHasTheKeyboard)
{
    auto* box = scene->place(EditBox::create({200, 40}, "red.png"), {.at = {300, 300}});
    box->setPlaceholder("名字", {});
    addButton(scene, {300, 600}, "elsewhere");
    driver.tap("text:名字");
    driver.type("a\n篮球");
    textInput::focused()->deleteBackward();
    textInput::focused()->setComposition("qiu");
    // The line break is dropped, the deletion takes the whole last character, and the composition
    // is shown without being stored.
    EXPECT_EQ(box->getShownText(), "a篮qiu");

    driver.tap("text:elsewhere");
    EXPECT_EQ(trace, "elsewhere");
    EXPECT_EQ(textInput::focused(), nullptr);
    box->setPassword(true);
    EXPECT_EQ(box->getText(), "a篮");
    // One star stands for a character, not a byte: the text has two characters in four bytes.
    EXPECT_EQ(box->getShownText(), "**");

    driver.tap(box);
    // Removal must give up the keyboard, or the focus would still point at a box that has left the
    // scene.
    box->removeFromParent();
    EXPECT_EQ(textInput::focused(), nullptr);
}

} // namespace
