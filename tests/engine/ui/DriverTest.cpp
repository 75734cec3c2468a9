#include "tests/engine/ui/WidgetStage.h"

#include "tests/support/Script.h"

using namespace engine;

namespace {

using DriverTest = WidgetStage;

TEST_F(DriverTest, TargetsChooseAmongMatchesAndAreScrolledIntoView)
{
    addList(30);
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

    button->run(sequence(delay(1), hide(), delay(1), show(), moveBy(1, {700, 0})));
    driver.waitForNo("text:ok");
    driver.waitFor("text:ok");
    driver.wait(2);
    EXPECT_THROW(driver.tap("text:ok"), drive::Failure);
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
    ASSERT_EQ(verdicts, "oeeeeooo");
    EXPECT_EQ(Json::parse(answers[6].substr(3))["children"].at(0)["text"].text(), "two words");
    EXPECT_TRUE(trace.starts_with("two words"));
}

} // namespace
