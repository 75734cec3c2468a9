#include "tests/support/Soak.h"

#include "Classes/core/Overlay.h"
#include "Classes/data/DataCenter.h"
#include "Classes/home/LoginLayer.h"
#include "Classes/match/PlaybackLayer.h"
#include "Classes/widgets/GuideLayer.h"
#include "desktop/Launch.h"
#include "engine/Engine.h"
#include "engine/platform/Offscreen.h"
#include "tests/support/Agreement.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LateDelivery.h"
#include "tests/support/Saboteur.h"
#include "tests/support/Scenery.h"

#include <fstream>
#include <ostream>
#include <unistd.h>

using namespace engine;

namespace drive {
namespace {

constexpr int kStepsPerSitting = 2500;
/// The player roams for so many steps, and then makes for the home screen.
constexpr int kRoamingSteps = 150;
/// Enough for the longest chain of guides and their matches.
constexpr int kStepsToGetHome = 800;
/// Hostile answers or missing pictures may well leave no way home; the player then restarts the game.
constexpr int kStepsBeforeRestart = 80;
constexpr unsigned kHangSeconds = 120;

/// Keeps the settings from one launch to the next.
struct DataFolder {
    DataFolder() { std::filesystem::remove_all(path); }
    ~DataFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path = std::filesystem::temp_directory_path() / format("brivanta-soak-%d", getpid());
};

/// One player on one practice server, through all his launches of the game.
class Sitting {
public:
    Sitting(desktop::Options given, Answers answers, bool picturesMissing, std::set<std::string>& classesSeen,
            Offscreen* surface, std::ostream* trace)
        : options(std::move(given)), seed(*options.seed), picturesMissing(picturesMissing), classesSeen(classesSeen),
          surface(surface), server({.seed = seed}), dice(~seed), monkey(seed)
    {
        server.setClock(clock::seconds);
        if (answers == Answers::Hostile)
            saboteur.emplace(server, seed);
        else if (answers == Answers::Late)
            late.emplace(seed);
        options.loginServer = options.payServer = server.address();
        options.dataFolder = folder.path;
        giveDeviceId();
        setLogSink(
            [verbose = options.verbose, trace, port = format(":%d", server.port())](LogLevel, std::string_view line) {
                if (verbose)
                    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
                if (trace) {
                    for (std::size_t at; (at = line.find(port)) != std::string_view::npos;
                         line.remove_prefix(at + port.size()))
                        *trace << line.substr(0, at) << ":PORT";
                    *trace << line << '\n';
                }
            });
        launch();
    }

    ~Sitting()
    {
        alarm(0);
        game.reset();
        setLogSink({});
    }

    /// Gives what the store and the server disagree on at the end, with late answers.
    std::vector<std::string> play(int steps)
    {
        for (int step = 0; step < steps || (!saboteur && isHomeward()); ++step) {
            alarm(kHangSeconds);
            ++stepsAway;
            if (saboteur) {
                driver().settle();
                saboteur->step();
            } else if (late) {
                driver().settle();
                late->step();
            }
            move();
            if (director().hasEnded())
                launch();
            if (surface)
                surface->draw();
            if (isHomeward())
                headHome();
        }
        return late ? compareWithServer() : std::vector<std::string>{};
    }

private:
    Driver& driver() { return game->getDriver(); }
    bool isHomeward() const { return stepsAway > kRoamingSteps; }

    void launch()
    {
        const std::int64_t now = game ? clock::milliseconds() : Driver::kStartMilliseconds;
        if (game) {
            if (saboteur)
                saboteur->releaseAll();
            if (late)
                late->releaseAll();
            // The server must be done with the last launch before the clock is touched.
            driver().settle();
        }
        game.emplace(options);
        clock::freezeAt(now);
        driver().setHeldAnswerCounter([this] { return server.heldCount() + (late ? late->heldCount() : 0); });
        game->start();
    }

    /// Chosen by the seed, so that a sitting's log replays too.
    void giveDeviceId()
    {
        std::filesystem::create_directories(folder.path);
        std::ofstream(folder.path / "device-id")
            << format("%08x%08x%08x%08x", seed, seed * 2654435761U, ~seed, seed ^ 0x5bd1e995U) << std::endl;
    }

    void move()
    {
        const GuideLayer* guide = nullptr;
        bool atLogin = false;
        bool inMatch = false;
        for (Node* node : shownNodes(runningScene())) {
            if (!isOfTheGame(*node))
                continue;
            classesSeen.insert(classOf(*node));
            guide = as<GuideLayer>(node) ? as<GuideLayer>(node) : guide;
            atLogin |= as<LoginLayer>(node) != nullptr;
            inMatch |= as<PlaybackLayer>(node) != nullptr;
        }

        // Quitting is no way out of a screen.
        if (runningScene()->getChildByTag(overlay::kExitPromptTag) && (isHomeward() || dice.chance(85)))
            overlay::dismiss(overlay::kExitPromptTag);
        else if (inMatch && dice.chance(40))
            driver().skip(15);
        else if (guide && !guide->isWaitingForTarget() && isOnScreen(guide->getTouchRect().centre()) && dice.chance(50))
            tapAndPause(guide->getTouchRect().centre());
        else if (atLogin && dice.chance(30))
            signIn();
        else if (dice.roll(300) == 0)
            takeABreak();
        else
            monkey.step(driver());
    }

    void tapAndPause(const Target& target)
    {
        driver().tap(target);
        driver().skip(1);
    }

    bool tapIfInReach(const Target& target)
    {
        Node* node = target.find();
        if (!Monkey::canReach(node))
            return false;
        tapAndPause(node);
        return true;
    }

    static bool isOnScreen(Vec2 point) { return Rect{{}, windowSize()}.contains(point); }

    void signIn()
    {
        const std::string listed = format("image:serverlist/btn_long#%u", 2 - seed % 2);
        for (const char* button : {"image:start/qq", "image:start/btn_server", listed.c_str(),
                                   "image:serverlist/btn_ok", "image:start/btn_enter", "image:create/btn_ok"})
            tapIfInReach(button);
    }

    /// Up to a day in the background.
    void takeABreak()
    {
        driver().settle();
        Application& application = game->getLaunch().getApplication();
        application.onBackground();
        clock::advance(dice.roll(24 * 60 * 60));
        application.onForeground();
        driver().frame();
    }

    void headHome()
    {
        if (tapIfInReach("class:BottomBar > image:home/tab_home") && isAtHome()) {
            stepsAway = 0;
        } else if ((saboteur || picturesMissing) && stepsAway > kRoamingSteps + kStepsBeforeRestart) {
            launch();
            stepsAway = 0;
        } else if (stepsAway > kRoamingSteps + kStepsToGetHome) {
            throw Failure(format("With seed %u there is no way home from:\n%s", seed, describeScene().c_str()));
        }
    }

    /// With every answer in, the store must hold what the server holds.
    std::vector<std::string> compareWithServer()
    {
        // Answers to what the last answers set off are not kept back either, and neither are those of the timers that
        // follow an answer at once.
        late->end();
        driver().settle();
        driver().wait(1);
        driver().settle();
        return DataCenter::getInstance()->selfInfo ? disagreements(server.player()) : std::vector<std::string>{};
    }

    static bool isAtHome()
    {
        const std::vector<Node*> nodes = shownNodes(Target("class:HomeLayer").find());
        const auto button = std::ranges::find_if(nodes, [](Node* node) { return as<Button>(node) != nullptr; });
        return button != nodes.end() && Monkey::canReach(*button);
    }

    desktop::Options options;
    const std::uint32_t seed;
    const bool picturesMissing;
    std::set<std::string>& classesSeen;
    Offscreen* surface;
    DataFolder folder;
    practice::PracticeServer server;
    std::optional<Saboteur> saboteur;
    std::optional<LateDelivery> late;
    std::optional<HeadlessGame> game;
    Dice dice;
    Monkey monkey;
    int stepsAway = 0;
};

} // namespace

std::set<std::string> soak(desktop::Options options, Answers answers, int steps, std::ostream& progress,
                           PictureLoss loss, bool drawn, std::ostream* trace)
{
    std::set<std::string> classesSeen;
    std::optional<Offscreen> surface;
    if (drawn)
        surface.emplace(Size{1, 1});
    const std::filesystem::path resources = loss.percent > 0 ? desktop::resourceFolder(options.resources) : "";
    int findings = 0;
    for (options.seed = options.seed.value_or(1); steps > 0; steps -= kStepsPerSitting, ++*options.seed) {
        std::optional<ThinnedArt> art;
        desktop::Options sitting = options;
        progress << "seed " << *options.seed;
        if (loss.percent > 0) {
            art.emplace(resources, loss, *options.seed);
            sitting.resources = art->getFolder();
            progress << ", " << art->describe();
        }
        progress << std::endl;
        const std::vector<std::string> found =
            Sitting(sitting, answers, art.has_value(), classesSeen, surface ? &*surface : nullptr, trace)
                .play(std::min(steps, kStepsPerSitting));
        for (const std::string& line : found)
            progress << "  finding: " << line << '\n';
        findings += static_cast<int>(found.size());
    }
    if (findings > 0)
        throw Failure(format("%d findings: the store and the server disagreed, as printed under each seed", findings));
    return classesSeen;
}

} // namespace drive
