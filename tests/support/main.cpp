// brivanta-drive: the game with no display, played from a script.
#include "desktop/CommandLine.h"
#include "practice/server/PracticeServer.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/Script.h"
#include "tests/support/Soak.h"
#include "tests/support/Superseded.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The server lines here describe what addServerCommand parses, so a change to either needs the
// same change in the other.
constexpr char kDescription[] = R"(Plays Brivanta with no display, one command a line:
  tap TARGET | press TARGET | release | scroll-to TARGET | type TEXT | back
  drag X1 Y1 X2 Y2 | flick X1 Y1 X2 Y2
  wait SECONDS | settle | wait-for TARGET | wait-for-no TARGET
  expect TARGET | expect-no TARGET | dump | shot FILE.png | monkey STEPS
  open CLASS [FILE.json]   a screen that the game no longer opens, on the record in the file
  server refuse PATH CODE | server drop PATH | server hold PATH | server restore PATH
                           mishaps of the practice server that the game started
A TARGET is X Y, text:PART, text=WHOLE, image:PART, image=WHOLE or class:NAME.
TARGET#2 is the second match, TARGET#-1 the last, and OUTER > INNER looks inside another.
)";

/// Lets a script try how the game meets a server that refuses, breaks or keeps its answers.
void addServerCommand(drive::Script& script, practice::PracticeServer* server)
{
    // The lambda keeps the bare pointer, so the server must outlive the script. Null is accepted
    // here and turned down only when the command is used, so scripts without it still run against
    // another server.
    script.addCommand("server", [server](const std::string& arguments) {
        if (!server)
            throw drive::Failure("the game talks to another server");
        std::istringstream words(arguments);
        std::string mishap;
        std::string path;
        int code = 0;
        words >> mishap >> path;
        // Reading a missing word leaves the string empty, so this one test catches both a bare
        // "server" and a mishap without its path.
        if (path.empty())
            throw drive::Failure("expected refuse PATH CODE, drop PATH, hold PATH or restore PATH");
        // The code is read only for refuse. "refuse /login 500" calls refuse with 500; "refuse
        // /login" fails to read a number, matches none of the later branches and ends in the
        // Failure at the bottom.
        if (mishap == "refuse" && words >> code)
            server->refuse(path, code);
        else if (mishap == "drop")
            server->drop(path);
        else if (mishap == "hold")
            server->hold(path);
        else if (mishap == "restore")
            server->restore(path);
        else
            throw drive::Failure("expected refuse PATH CODE, drop PATH, hold PATH or restore PATH");
    });
}

} // namespace

// Runs in one of three ways: the payment soak, the plain soak, or a script from a file or standard
// input. The options fill the locals declared here, and the lambda reads them by reference once
// run calls it.
int main(int argc, char** argv)
{
    // The seed has a value before any option is read, so a run that names none is still
    // repeatable, and paymentSoak below can dereference it.
    desktop::Options options{.seed = 1};
    std::string scriptFile;
    desktop::CommandLine commandLine(kDescription, options);
    commandLine.addSeedOption();
    commandLine.addFileArgument("script", scriptFile, "The commands (default: standard input)");
    int soakSteps = 0;
    bool hostile = false;
    commandLine.addCountOption("--soak", soakSteps,
                               "Play this many steps at random instead, and list the classes seen");
    commandLine.addFlag("--hostile", hostile, "The soak's server spoils, loses and holds its answers");
    bool late = false;
    commandLine.addFlag("--late", late,
                        "The soak's server acts at once but hands some answers back after later ones, and each "
                        "sitting ends by comparing the store with the server's record of the player");
    drive::PictureLoss loss;
    commandLine.addCountOption("--drop-pictures", loss.percent,
                               "The soak plays on copies of the resources without this share of the pictures, in "
                               "percent, chosen by each seed",
                               100);
    commandLine.addFlag("--keep-sign-in-pictures", loss.keepSignIn,
                        "The login, server list and role creation keep all their pictures");
    commandLine.addFlag("--name-dropped", loss.named, "The soak names, under each seed, the pictures that go");
    bool payments = false;
    commandLine.addFlag(
        "--payments", payments,
        "The soak buys with money in the game as a process of its own, kills it at random and launches "
        "it again, while the server spoils the payments' answers and the platform is slow; each sitting "
        "of 12 steps ends with the ledger");
    bool drawn = false;
    commandLine.addFlag("--drawn", drawn, "The soak draws every step, on a surface of one pixel");
    return commandLine.run(argc, argv, [&] {
        // The payment soak is tried first and takes only the seed, the steps and the verbosity;
        // the choices for answers, pictures and drawing do not reach it. With no steps given, both
        // soaks are skipped, their flags have no effect and the script is played.
        if (soakSteps > 0 && payments) {
            drive::paymentSoak(*options.seed, soakSteps, std::cerr, options.verbose);
            return EXIT_SUCCESS;
        }
        if (soakSteps > 0) {
            // One soak takes a single kind of answers. Without this test the choice below would
            // let hostile win and drop late unnoticed.
            if (hostile && late)
                throw std::runtime_error("--hostile and --late cannot be had together.");
            const auto answers = hostile ? drive::Answers::Hostile
                                 : late  ? drive::Answers::Late
                                         : drive::Answers::Honest;
            // The soak writes to standard error, so standard output carries just the class names,
            // one a line, and can be piped on.
            for (const std::string& name : drive::soak(options, answers, soakSteps, std::cerr, loss, drawn))
                std::cout << name << '\n';
            return EXIT_SUCCESS;
        }

        // With no script named, this open fails, which does no harm: the test below asks for a
        // name first, and standard input is read instead. A named file that cannot be opened stops
        // the run before the game is started.
        std::ifstream file(scriptFile);
        if (!scriptFile.empty() && !file)
            throw std::runtime_error("The script \"" + scriptFile + "\" cannot be read.");

        // Declared before the script, the game is destroyed after it, so the driver and the server
        // pointer that the script's commands use stay valid while it runs.
        drive::HeadlessGame game(options);
        game.start();
        drive::Script script(game.getDriver());
        drive::addOpenCommand(script, game.getDriver());
        addServerCommand(script, game.getLaunch().getPracticeServer());
        // Both choices are lvalues that meet as std::istream, so the stream is passed on without a
        // copy. A false result from the script becomes the failing exit status that a calling
        // shell or test runner sees.
        return script.run(scriptFile.empty() ? std::cin : file, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
