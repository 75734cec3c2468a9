/*
 * Turns a program's arguments into values in variables that the caller owns. The constructor
 * registers the shared options and the add methods those of one program. Parsing then writes
 * through the references given, so the variables must live until run returns. The add methods have
 * to be called before run, which parses, calls the program and turns a failure of either into a
 * message and a status.
 */
#include "desktop/CommandLine.h"

#include "engine/base/Strings.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace desktop {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

engine::Size parseSize(const std::string& text)
{
    // "1280x720" splits into 1280 and 720. A side must equal the text of its own number, so "0640"
    // fails whatever it is read as.
    const auto sides = engine::split(text, 'x');
    const auto isSide = [](const std::string& side) {
        const int pixels = engine::toInt(side);
        return std::to_string(pixels) == side && pixels >= kSmallestSide && pixels <= kLargestSide;
    };
    if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1]))
        throw std::runtime_error(engine::format("The size \"%s\" is not WIDTHxHEIGHT with both from %d to %d.",
                                                text.c_str(), kSmallestSide, kLargestSide));
    return {engine::toInt(sides[0]), engine::toInt(sides[1])};
}

} // namespace

CommandLine::CommandLine(const std::string& description, Options& options)
    : app(std::make_unique<CLI::App>(description)), options(options)
{
    const auto addText = [this](const char* name, const char* kind, const std::string& help,
                                std::function<void(const std::string&)> store) {
        app->add_option_function<std::string>(name, store, help)->type_name(kind);
    };
    const std::string dataDefault = options.dataFolder.empty() ? "nothing is kept" : options.dataFolder.string();
    // The captured options is the parameter, so the stores still reach the caller's object after
    // the constructor has returned. A store runs only when its option is given, and otherwise the
    // default stays.
    addText("--resources", "DIR", "Pictures, sounds and data files (default: those of the build)",
            [&options](const std::string& text) { options.resources = text; });
    addText("--login-server", "URL", "Login server (default: the built-in one, or else a practice server)",
            [&options](const std::string& text) { options.loginServer = text; });
    addText("--pay-server", "URL", "Payment server (default: the built-in one, or else the login server)",
            [&options](const std::string& text) { options.payServer = text; });
    addText("--data-dir", "DIR", "Settings and saved games (default: " + dataDefault + ")",
            [&options](const std::string& text) { options.dataFolder = text; });
    // What parseSize throws is no CLI::ParseError, so it leaves parse and lands in run's second
    // handler.
    addText("--size", "WxH", "Size of the view in pixels",
            [&options](const std::string& text) { options.size = parseSize(text); });
    app->add_flag("--verbose", options.verbose, "Show the game's trace lines");
    app->failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
}

// Defined here because the unique_ptr can delete a CLI::App only where that type is complete.
CommandLine::~CommandLine() = default;

void CommandLine::addSeedOption()
{
    app->add_option("--seed", options.seed, "Seed of all chance, the practice server's included");
}

void CommandLine::addCountOption(const std::string& name, int& count, const std::string& help, int most)
{
    app->add_option(name, count, help)->check(CLI::Range(1, most).description(""));
}

void CommandLine::addFlag(const std::string& name, bool& flag, const std::string& help)
{
    app->add_flag(name, flag, help);
}

void CommandLine::addFileArgument(const std::string& name, std::string& file, const std::string& help)
{
    app->add_option(name, file, help)->check(CLI::ExistingFile);
}

int CommandLine::run(int argc, char** argv, const std::function<int()>& program)
{
    try {
        app->parse(argc, argv);
        return program();
    } catch (const CLI::ParseError& error) {
        // A request for --help arrives here too: exit prints the help and gives 0. This handler
        // must come first, since a ParseError is also a std::exception.
        return app->exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace desktop
