#include "tests/support/Soak.h"

#include "Classes/core/AnswerDoor.h"
#include "Classes/core/Overlay.h"
#include "Classes/data/DataCenter.h"
#include "Classes/home/LoginLayer.h"
#include "Classes/match/PlaybackLayer.h"
#include "Classes/widgets/GetCardLayer.h"
#include "Classes/widgets/GuideLayer.h"
#include "desktop/Launch.h"
#include "engine/Engine.h"
#include "engine/platform/Offscreen.h"
#include "tests/support/Agreement.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LateDelivery.h"
#include "tests/support/PayingPlayer.h"
#include "tests/support/Saboteur.h"
#include "tests/support/Scenery.h"

#include <algorithm>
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

/// How long each grant waited for the answers to older requests, on the game's clock. A wait that spans one of the
/// soak's breaks in the background holds the hours the phone slept, so those are told apart.
class Waits {
public:
    Waits()
    {
        door::setTellWatch([this](const door::Grant&, std::int64_t waited) {
            const std::int64_t landedAt = clock::steadyMilliseconds() - waited;
            const bool slept = !breaksEnded.empty() && breaksEnded.back() > landedAt;
            (slept ? acrossBreaks : awake).push_back(waited);
        });
    }
    ~Waits() { door::setTellWatch({}); }

    /// Called as the game comes back from a break.
    void noteBreak() { breaksEnded.push_back(clock::steadyMilliseconds()); }

    void print(std::ostream& out)
    {
        std::vector<std::int64_t> all = awake;
        all.insert(all.end(), acrossBreaks.begin(), acrossBreaks.end());
        if (all.empty())
            return;
        out << format("grants told: %zu; waited for older answers %s", all.size(), describe(all).c_str());
        if (!acrossBreaks.empty())
            out << format("; %zu of them across a break in the background, the others %s", acrossBreaks.size(),
                          awake.empty() ? "none" : describe(awake).c_str());
        out << std::endl;
    }

private:
    static std::string describe(std::vector<std::int64_t> milliseconds)
    {
        std::ranges::sort(milliseconds);
        const std::size_t percentile = (milliseconds.size() * 99 + 99) / 100 - 1;
        return format("at most %lld ms, at the 99th percentile %lld ms", static_cast<long long>(milliseconds.back()),
                      static_cast<long long>(milliseconds[percentile]));
    }

    std::vector<std::int64_t> awake;
    std::vector<std::int64_t> acrossBreaks;
    std::vector<std::int64_t> breaksEnded;
};

/// One player on one practice server, through all his launches of the game.
class Sitting {
public:
    Sitting(desktop::Options given, Answers answers, bool picturesMissing, std::set<std::string>& classesSeen,
            Offscreen* surface, Waits& waits, std::ostream* trace)
        : options(std::move(given)), seed(*options.seed), picturesMissing(picturesMissing), classesSeen(classesSeen),
          surface(surface), waits(waits), server({.seed = seed}), dice(~seed), monkey(seed)
    {
        server.setClock(clock::seconds);
        if (answers == Answers::Hostile)
            saboteur.emplace(server, seed);
        else if (answers == Answers::Late)
            late.emplace(seed);
        if (late)
            late->watchSent([this](const HttpRequest&) { noteGrant(); });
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
            if (late)
                checkReveals();
            move();
            if (late)
                checkReveals();
            if (director().hasEnded())
                launch();
            if (surface)
                surface->draw();
            if (isHomeward())
                headHome();
            // With late answers the sitting ends at home, whose badges are compared with the server's record.
            if (late && step + 1 == steps)
                stepsAway = std::max(stepsAway, kRoamingSteps + 1);
        }
        if (!late)
            return {};
        std::vector<std::string> found = compareWithServer();
        found.insert(found.begin(), revealFindings.begin(), revealFindings.end());
        return found;
    }

    /// "went home 9 times and started the game again 2 times, and spent 14 steps signing in"
    std::string describeTrips() const
    {
        return format("went home %d times and started the game again %d times, and spent %d steps signing in",
                      tripsHome, restarts, stepsSigningIn);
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

        stepsSigningIn += atLogin ? 1 : 0;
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

    /// Each button of the road by its picture or, while that is missing, by what stands in for it: the words that it
    /// shows, the invitation to choose a server that the server button carries, or the row's place in the list.
    void signIn()
    {
        const unsigned listed = 2 - seed % 2;
        Node* invitation = Target("class:LoginLayer > text=点击选区").find();
        const std::pair<Target, Target> road[] = {
            {"image:start/qq", "class:LoginLayer > text=QQ 登录"},
            {"image:start/btn_server", invitation ? invitation->getParent() : nullptr},
            {format("image:serverlist/btn_long#%u", listed),
             format("class:ServerListLayer > class:ListView > class:Button#%u", listed)},
            {"image:serverlist/btn_ok", "class:ServerListLayer > text=确定"},
            {"image:start/btn_enter", "class:LoginLayer > text=进入游戏"},
            {"image:create/btn_ok", "class:CreateLayer > text=创建球队"}};
        for (const auto& [picture, standIn] : road)
            if (!tapIfInReach(picture))
                tapIfInReach(standIn);
    }

    /// Up to a day in the background. The answers kept back come meanwhile, long before the HTTP client gives up on
    /// them, so they are handed over first.
    void takeABreak()
    {
        do {
            if (late)
                late->releaseAll();
            driver().settle();
        } while (late && late->heldCount() > 0);
        Application& application = game->getLaunch().getApplication();
        application.onBackground();
        clock::advance(dice.roll(24 * 60 * 60));
        waits.noteBreak();
        application.onForeground();
        driver().frame();
    }

    /// By what it shows: its picture or, while that is missing, the words that stand in for it.
    bool tapHomeTab()
    {
        return tapIfInReach("class:BottomBar > image:home/tab_home") || tapIfInReach("class:BottomBar > text=主页");
    }

    void headHome()
    {
        if (tapHomeTab() && isAtHome()) {
            stepsAway = 0;
            ++tripsHome;
        } else if ((saboteur || picturesMissing) && stepsAway > kRoamingSteps + kStepsBeforeRestart) {
            launch();
            stepsAway = 0;
            ++restarts;
        } else if (stepsAway > kRoamingSteps + kStepsToGetHome) {
            throw Failure(format("With seed %u there is no way home from:\n%s", seed, describeScene().c_str()));
        }
    }

    /// With every answer in, the store must hold what the server holds, and so must the home screen's badges.
    std::vector<std::string> compareWithServer()
    {
        // Answers to what the last answers set off are not kept back either, and neither are those of the timers that
        // follow an answer at once.
        late->end();
        driver().settle();
        driver().wait(1);
        driver().settle();
        checkReveals();
        if (!DataCenter::getInstance()->selfInfo)
            return {};
        std::vector<std::string> found = disagreements(server.player());
        for (std::string& line : badgeDisagreements(server.player(), mailCount.count(), clock::seconds()))
            found.push_back(std::move(line));
        return found;
    }

    /// Notes what the server granted for the request that the game has just sent, which it has acted on already.
    void noteGrant()
    {
        const door::Sequence sent = door::lastStamped();
        if (sent == lastNoted)
            return;
        lastNoted = sent;
        std::vector<practice::Granted> fresh = server.grants(grantsSeen);
        grantsSeen += fresh.size();
        mailCount.noteActedOn(sent, fresh);
        if (!fresh.empty())
            granted[sent] = std::move(fresh.back());
    }

    /// Every reveal on the scene shows what the server granted for its own request.
    void checkReveals()
    {
        for (Node* node : shownNodes(runningScene())) {
            const auto* reveal = as<GetCardLayer>(node);
            if (!reveal || reveal->getAnswer() == 0 || !revealsSeen.insert(reveal->getAnswer()).second)
                continue;
            const auto grant = granted.find(reveal->getAnswer());
            const Shown expected = grant == granted.end() ? Shown{} : shownOf(grant->second);
            const Shown shown = shownOf(*reveal);
            if (shown != expected)
                revealFindings.push_back(
                    format("the reveal of %s shows %s; the server granted %s",
                           grant == granted.end() ? "a request that acted on nothing" : grant->second.path.c_str(),
                           shown.describe().c_str(), expected.describe().c_str()));
        }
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
    Waits& waits;
    DataFolder folder;
    practice::PracticeServer server;
    std::optional<Saboteur> saboteur;
    std::optional<LateDelivery> late;
    std::optional<HeadlessGame> game;
    Dice dice;
    Monkey monkey;
    int stepsAway = 0;
    int tripsHome = 0;
    int restarts = 0;
    int stepsSigningIn = 0;
    // What the server granted for each request of the game's, and the reveals already checked, by the request.
    door::Sequence lastNoted = door::lastStamped();
    std::size_t grantsSeen = 0;
    std::map<door::Sequence, practice::Granted> granted;
    // The mails asking for attention as the newest answer that the game has had of those that counted them told: mail
    // that the server made since, for a request whose answer says nothing of it, is news to the game.
    MailCountHeard mailCount;
    std::set<door::Sequence> revealsSeen;
    std::vector<std::string> revealFindings;
};

} // namespace

std::set<std::string> soak(desktop::Options options, Answers answers, int steps, std::ostream& progress,
                           PictureLoss loss, bool drawn, std::ostream* trace)
{
    std::set<std::string> classesSeen;
    Waits waits;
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
            if (loss.named)
                for (const std::string& path : art->getRemoved())
                    progress << "\n  gone: " << path;
        }
        progress << std::endl;
        Sitting player(sitting, answers, art.has_value(), classesSeen, surface ? &*surface : nullptr, waits, trace);
        const std::vector<std::string> found = player.play(std::min(steps, kStepsPerSitting));
        progress << "  " << player.describeTrips() << '\n';
        for (const std::string& line : found)
            progress << "  finding: " << line << '\n';
        findings += static_cast<int>(found.size());
    }
    waits.print(progress);
    if (findings > 0)
        throw Failure(format("%d findings: the game and the server disagreed, as printed under each seed", findings));
    return classesSeen;
}

namespace {

constexpr int kPaymentStepsPerSitting = 12;
constexpr int kPrices[] = {10, 30, 100, 200, 500, 1000};
/// Game seconds between two of the player's actions: up to past the minute within which a settlement is tried again.
constexpr float kPauses[] = {0.2f, 1, 3, 8, 25, 65};

/// One player buying over several launches, on a practice server of his own.
class PayingSitting {
public:
    PayingSitting(std::uint32_t seed, bool verbose)
        : dice(seed * 2654435761U + 17),
          player(server, std::filesystem::temp_directory_path() / format("brivanta-paying-%d-%u", getpid(), seed), seed,
                 !verbose)
    {
        server.setTime(Driver::kStartMilliseconds / 1000);
        saboteur.emplace(server, seed, std::vector<std::string>{PayingPlayer::kSettle, PayingPlayer::kCheck});
    }

    std::vector<std::string> play(int steps)
    {
        std::vector<std::string> found;
        if (!player.launchAndSignIn())
            return {"could not sign in: " + player.whatFailed()};
        for (int step = 0; step < steps; ++step) {
            saboteur->step();
            slowThePlatform();
            act();
        }
        // Every mishap ends, the platform hands over what it was slow with, and a last launch settles what is owed.
        saboteur.reset();
        server.restore(PayingPlayer::kTopUp);
        player.kill();
        if (!player.launchAndSignIn())
            return {"could not sign in at the end: " + player.whatFailed()};
        player.game().run("wait 40");
        player.game().run("settle");
        player.goHome();
        return player.ledgerFindings(confirmations, monthCards);
    }

    std::string describe() const
    {
        return format("confirmed %d top-ups and %d month cards, and was killed %d times", confirmations, monthCards,
                      kills);
    }

private:
    void act()
    {
        const int roll = dice.roll(100);
        if (roll < 40)
            buy(dice.pick(kPrices));
        else if (roll < 52)
            buyMonthCard();
        else if (roll < 80)
            player.game().run(format("wait %g", dice.pick(kPauses)));
        else
            killAndLaunch();
    }

    void buy(int yuan)
    {
        if (player.openRecharge() && player.buy(yuan))
            ++confirmations;
    }

    void buyMonthCard()
    {
        if (!player.goHome() || !player.game().succeeds("tap image=month/card.png") ||
            !player.game().succeeds("wait-for image=month/zsc01.png"))
            return;
        player.game().run("wait 0.7");
        if (player.game().succeeds("tap image=month/zsc01.png"))
            ++monthCards;
        player.game().run("wait 1");
        player.game().run("tap class:MonthLayer > image:signin/gb01");
    }

    /// At a moment of its own choosing: between two commands, or in the midst of one.
    void killAndLaunch()
    {
        ++kills;
        if (dice.chance(50))
            player.game().killWhile("wait 5", std::chrono::milliseconds(dice.roll(400)));
        else
            player.kill();
        if (!player.launchAndSignIn())
            player.launchAndSignIn();
    }

    /// The platform's answers come late, and now and then it takes the money only after a while, when its host may
    /// have stopped waiting.
    void slowThePlatform()
    {
        if (stalledSteps > 0 && --stalledSteps == 0)
            server.restore(PayingPlayer::kTopUp);
        else if (stalledSteps == 0 && dice.chance(15)) {
            server.stall(PayingPlayer::kTopUp);
            stalledSteps = 1 + dice.roll(4);
        } else if (stalledSteps == 0) {
            server.delay(PayingPlayer::kTopUp, std::chrono::milliseconds(dice.roll(1500)));
        }
    }

    Dice dice;
    practice::PracticeServer server;
    std::optional<Saboteur> saboteur;
    PayingPlayer player;
    int confirmations = 0;
    int monthCards = 0;
    int kills = 0;
    int stalledSteps = 0;
};

} // namespace

void paymentSoak(std::uint32_t seed, int steps, std::ostream& progress, bool verbose)
{
    int findings = 0;
    for (; steps > 0; steps -= kPaymentStepsPerSitting, ++seed) {
        progress << "seed " << seed << std::endl;
        PayingSitting sitting(seed, verbose);
        const std::vector<std::string> found = sitting.play(std::min(steps, kPaymentStepsPerSitting));
        progress << "  " << sitting.describe() << '\n';
        for (const std::string& line : found)
            progress << "  finding: " << line << '\n';
        findings += static_cast<int>(found.size());
    }
    if (findings > 0)
        throw Failure(format("%d findings: the ledger did not hold, as printed under each seed", findings));
}

} // namespace drive
