/*
 * Turns a class name and a JSON fixture into a screen on the running scene. A table leads from the
 * name to a maker, a function that builds the screen from the parsed fixture. openSuperseded
 * checks name and fixture before it calls the maker, so a failure leaves the scene as it was. The
 * "open" command wraps this, taking its fixture from a file.
 */
#include "tests/support/Superseded.h"

#include "Classes/data/RecordList.h"
#include "Classes/legacy/CompoundLayer.h"
#include "Classes/legacy/DrawLayer.h"
#include "Classes/legacy/EliteWidget.h"
#include "Classes/legacy/FeedbackLayer.h"
#include "Classes/legacy/HelpLayer.h"
#include "Classes/legacy/LoadingLayer.h"
#include "Classes/legacy/LoginPopup.h"
#include "Classes/legacy/MaterialLayer.h"
#include "Classes/legacy/PrototypeIcon.h"
#include "Classes/legacy/RegisterPopup.h"
#include "Classes/legacy/ReplayLayer.h"
#include "Classes/legacy/ReplayLayer2.h"
#include "Classes/legacy/ReplayLayer3.h"
#include "Classes/legacy/ReplayLayer4.h"
#include "engine/scene/Director.h"

#include <fstream>
#include <sstream>

using namespace engine;

namespace drive {
namespace {

using Maker = Node* (*)(const Json& fixture);

template <class Screen>
Node* plain(const Json&)
{
    // The fixture goes unread here, but its text must still parse, since openSuperseded parses it
    // before any maker runs.
    return Screen::create();
}

/// The fixture is the record as the server sends it.
template <class Screen, class Record>
Node* onRecord(const Json& fixture)
{
    return Screen::create(records::load<Record>(fixture));
}

/// The fixture is {"mode": 1 or 2, "id": the card's} or {"formula": the record}.
Node* compounding(const Json& fixture)
{
    // Any mode but 2 means Shirt, and a "formula" in the fixture overrides both.
    const CompoundMode byCard = fixture["mode"].integer() == 2 ? CompoundMode::Shorts : CompoundMode::Shirt;
    CompoundLayer* screen = CompoundLayer::create(fixture.has("formula") ? CompoundMode::Formula : byCard);
    screen->setItemId(fixture["id"].integer());
    // Runs in the card modes too, so the load must give a record to dereference even without a
    // "formula".
    screen->setFormula(*records::load<Formula>(fixture["formula"]));
    return screen;
}

// A Maker is a plain function pointer, so the lambdas here can capture nothing and must name Node*
// as their return type.
const std::map<std::string, Maker> kScreens{
    {"CompoundLayer", compounding},
    {"DrawLayer", [](const Json&) -> Node* { return DrawLayer::create({}); }},
    {"EliteWidget", onRecord<EliteWidget, Elite>},
    {"FeedbackLayer", plain<FeedbackLayer>},
    {"HelpLayer", plain<HelpLayer>},
    {"LoadingLayer", plain<LoadingLayer>},
    {"LoginPopup", plain<LoginPopup>},
    {"MaterialLayer", plain<MaterialLayer>},
    {"RegisterPopup", [](const Json& fixture) -> Node* { return RegisterPopup::create(fixture["mode"].integer()); }},
    {"ReplayLayer", onRecord<ReplayLayer, Replay>},
    {"ReplayLayer2", onRecord<ReplayLayer2, Replay>},
    {"ReplayLayer3", onRecord<ReplayLayer3, Replay>},
    {"ReplayLayer4", onRecord<ReplayLayer4, Replay>},
    {"ShirtIcon", plain<ShirtIcon>},
    {"ShoesIcon", plain<ShoesIcon>},
    {"ShortsIcon", plain<ShortsIcon>},
};

std::string readFixture(const std::string& path)
{
    // Stream buffer iterators keep the whitespace, so the text arrives as it stands in the file.
    std::ifstream file(path);
    if (!file)
        throw Failure("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

Node* openSuperseded(const std::string& className, std::string_view fixture)
{
    const auto entry = kScreens.find(className);
    if (entry == kScreens.end())
        throw Failure("unknown screen " + className);
    const Json json = Json::parse(fixture);
    // Null is the sign of a failed parse, so a fixture that is just "null" is refused as well.
    if (json.isNull())
        throw Failure("the fixture is not JSON");

    Node* screen = entry->second(json);
    // Other nodes stay where their maker put them.
    if (as<Widget>(screen))
        screen->setPosition(windowSize().centre());
    return runningScene()->place(screen);
}

void addOpenCommand(Script& script, Driver& driver)
{
    // The command holds the driver by reference, so the driver must outlive the script's use of
    // it.
    script.addCommand("open", [&driver](const std::string& arguments) {
        std::istringstream words(arguments);
        std::string className;
        std::string path;
        // The path is the rest of the line and may hold spaces: "HelpLayer my files/a.json" gives
        // "my files/a.json". With the class alone it stays empty, and the fixture is "{}".
        std::getline(words >> className >> std::ws, path);
        if (className.empty())
            throw Failure("expected CLASS [FILE.json]");
        openSuperseded(className, path.empty() ? "{}" : readFixture(path));
        driver.frame();
    });
}

} // namespace drive
