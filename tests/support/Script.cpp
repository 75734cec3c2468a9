/*
 * Drives the game by a script of one command a line. The constructor fills a table from each name
 * to a function that takes the rest of the line and returns JSON, or nothing. run() reads the
 * lines, execute() finds and calls the function, and each command is answered by a line that
 * starts with ok or error. Wrong arguments are thrown as a Failure.
 */
#include "tests/support/Script.h"

#include "engine/base/Strings.h"
#include "tests/support/Monkey.h"
#include "tests/support/Scenery.h"

#include <istream>
#include <ostream>

namespace drive {
namespace {

std::string trimmed(const std::string& text)
{
    // The carriage return is among the blanks because getline leaves it at the end of a line that
    // ends in CRLF.
    constexpr char kBlanks[] = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<float> numbers(const std::string& text, std::size_t count, const std::string& usage)
{
    const auto parsed = parseNumbers(text, count);
    if (!parsed)
        throw Failure("expected " + usage);
    return *parsed;
}

float amount(const std::string& text, const std::string& usage)
{
    const float value = numbers(text, 1, usage).front();
    if (value < 0)
        throw Failure("expected " + usage + ", not below 0");
    return value;
}

} // namespace

// The commands keep a reference to the driver, which must therefore outlive the script.
Script::Script(Driver& driver)
{
    using Text = const std::string&;
    const auto addBare = [this](Text name, std::function<std::string()> step) {
        // Name and step are copied into the command, which runs long after this call's arguments
        // are gone.
        addQuery(name, [=](Text arguments) {
            if (!arguments.empty())
                throw Failure(name + " takes no arguments");
            return step();
        });
    };
    for (const auto& [name, step] :
         {std::pair{"release", &Driver::release}, {"back", &Driver::back}, {"settle", &Driver::settle}})
        addBare(name, [&driver, step = step] {
            (driver.*step)();
            return std::string();
        });
    addBare("dump", dumpScene);

    for (const auto& [name, stroke] : {std::pair{"drag", &Driver::drag}, {"flick", &Driver::flick}})
        addCommand(name, [&driver, stroke = stroke](Text text) {
            // "drag 10 20 10 300" goes from (10, 20) to (10, 300).
            const auto ends = numbers(text, 4, "X1 Y1 X2 Y2");
            (driver.*stroke)({ends[0], ends[1]}, {ends[2], ends[3]});
        });
    addCommand("tap", [&driver](Text target) { driver.tap(target); });
    addCommand("press", [&driver](Text target) { driver.press(target); });
    addCommand("scroll-to", [&driver](Text target) { driver.scrollTo(target); });
    addCommand("type", [&driver](Text text) { driver.type(text); });
    addCommand("wait", [&driver](Text text) { driver.wait(amount(text, "SECONDS")); });
    addCommand("wait-for", [&driver](Text target) { driver.waitFor(target); });
    addCommand("wait-for-no", [&driver](Text target) { driver.waitForNo(target); });
    addCommand("expect", [&driver](Text target) { driver.expect(target); });
    addCommand("expect-no", [&driver](Text target) { driver.expectNo(target); });
    // All monkey commands of a script share one Monkey, made here from the driver's seed, so a
    // second command carries on where the first stopped. A fraction is dropped: 2.9 takes 2 steps.
    addCommand("monkey", [&driver, monkey = std::make_shared<Monkey>(driver.getSeed())](Text text) {
        for (int steps = engine::truncateToInt(amount(text, "STEPS")); steps > 0; --steps)
            monkey->step(driver);
    });
    addCommand("shot", [&driver](Text file) {
        if (file.empty())
            throw Failure("expected FILE.png");
        driver.shot(file);
    });
}

void Script::addQuery(const std::string& name, Command command)
{
    // A name added again replaces the earlier command.
    commands[name] = std::move(command);
}

void Script::addCommand(const std::string& name, engine::Callback<const std::string&> command)
{
    // The empty string makes run() answer with a bare ok.
    addQuery(name, [command = std::move(command)](const std::string& arguments) {
        command(arguments);
        return std::string();
    });
}

// A failed command does not stop the script; it only turns the final result to false. Blank lines
// and comments get no answer, so a script of nothing else succeeds.
bool Script::run(std::istream& lines, std::ostream& answers) const
{
    bool allSucceeded = true;
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            const std::string json = execute(line);
            // Flushing lets whoever reads the answers have each one before the next command is
            // read.
            answers << (json.empty() ? "ok" : "ok " + json) << std::endl;
        } catch (const std::runtime_error& failure) {
            answers << "error " << failure.what() << std::endl;
            allSucceeded = false;
        }
    }
    return allSucceeded;
}

std::string Script::execute(const std::string& line) const
{
    // Relies on run() having trimmed the line, as a leading blank would make the name empty. "wait
    // 1.5" splits into wait and 1.5; a line without blanks is all name, with empty arguments.
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    const auto command = commands.find(name);
    if (command == commands.end())
        throw Failure("unknown command " + name);
    return command->second(trimmed(line.substr(name.size())));
}

} // namespace drive
