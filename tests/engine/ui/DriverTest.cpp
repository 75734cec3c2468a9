/*
 * Works the widgets from outside, as a finger would: the driver finds a target by text, image,
 * class or point, scrolls it into view and taps it, and throws drive::Failure when the target is
 * not visible, has no size or lies outside the window. A tapped button adds its title to trace,
 * which tells what the tap really reached. Script puts the same driver behind lines of text and
 * answers an error instead of stopping at it.
 */
#include "tests/engine/ui/WidgetStage.h"

#include "tests/support/Monkey.h"
#include "tests/support/Script.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using DriverTest = WidgetStage;
using drive::Target;

TEST_F(DriverTest, TargetsChooseAmongMatchesAndAreScrolledIntoView)
{
    addList(30);
    // Counting after # starts at 1, and from the end when negative: #2 is row 1, #-2 is row 28 of
    // 30, and the fifth Layout is row 4.
    for (const char* target :
         {"image:red", "text:2", "text:29", "image=red.png#2", "class:Button#-2", "class:Layout#5 > image:red"}) {
        driver.tap(target);
        trace += ' ';
    }
    EXPECT_EQ(trace, "0 2 29 1 28 4 ");
}

TEST_F(DriverTest, ACoveredButtonStaysCoveredAndAHiddenOneIsNotSeen)
{
    Button* button = addButton(scene, {300, 300}, "ok");
    scene->place(Layer::create())->shieldTouches();
    driver.tap("text:ok");
    EXPECT_EQ(trace, "");

    // The move takes the button from x 300 to 1000, beyond a window 640 wide, in the second after
    // it is shown.
    button->run(sequence(delay(1), hide(), delay(1), show(), moveBy(1, {700, 0})));
    driver.waitForNo("text:ok");
    driver.waitFor("text:ok");
    driver.wait(2);
    EXPECT_THROW(driver.tap("text:ok"), drive::Failure);
}

TEST_F(DriverTest, AFingerTouchesOnlyTheScreenAndWhatHasASize)
{
    const Size window = windowSize();
    // Half off the screen, it is touched on the half that shows; wholly off, not at all.
    addButton(scene, {window.width, 300}, "edge");
    driver.tap("text:edge");
    EXPECT_EQ(trace, "edge");
    addButton(scene, {window.width + 100, 600}, "off");
    Widget* flat = scene->place(Layout::create({0, 40}), {.at = {300, 700}});
    flat->setTouchEnabled(true);
    flat->onTap([this] { trace += "flat"; });

    const struct {
        Target target;
        const char* said;
    } refused[] = {
        {"text:off", "nothing visible matches text:off"},
        {"class:Layout", "class:Layout (a Layout at x 300–300, y 700–740) has no size"},
        {Vec2{-1, 300}, "-1 300 lies outside"},
        {Vec2{window.width + 100, 600}, "740 600 lies outside"},
        {Vec2{300, window.height + 1}, "lies outside"},
    };
    for (const auto& [target, said] : refused) {
        try {
            driver.tap(target);
            ADD_FAILURE() << target.getName() << " was tapped";
        } catch (const drive::Failure& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(said));
        }
    }
    EXPECT_EQ(trace, "edge");
    EXPECT_FALSE(drive::Monkey::canReach(flat));
}

TEST_F(DriverTest, AScriptAnswersEveryLineAndGoesOnAfterAnError)
{
    addButton(scene, {300, 300}, "two words");
    std::istringstream lines(
        "# a comment\n\ntap text:two words\r\nwait nan\ntap 1\nrelease\njump\nexpect-no text=two\ndump\nmonkey 50\n");
    std::ostringstream output;
    EXPECT_FALSE(drive::Script(driver).run(lines, output));

    const std::vector<std::string> answers = split(output.str(), '\n');
    std::string verdicts;
    for (const std::string& answer : answers)
        verdicts += answer.front();
    // The comment and the blank line get no answer, which leaves eight: the tap succeeds, the next
    // four lines fail, and expect-no, dump and monkey succeed. The dump is answers[6], so a
    // shorter reply must stop the test here.
    ASSERT_EQ(verdicts, "oeeeeooo");
    EXPECT_EQ(Json::parse(answers[6].substr(3))["children"].at(0)["text"].text(), "two words");
    EXPECT_TRUE(trace.starts_with("two words"));
}

} // namespace
