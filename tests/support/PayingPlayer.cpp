/*
 * Plays a buyer in a separate game process against the given server, and checks the server's books
 * afterwards. The constructor prepares the data folder and the role, launchAndSignIn() starts the
 * process, and the purchases then go to it as text commands through steps(). The folder and the
 * account outlast a kill, so the same buyer can be launched again and ledgerFindings() still
 * covers everything bought before.
 */
#include "tests/support/PayingPlayer.h"

#include "engine/base/Strings.h"

#include <fstream>

using engine::format;

namespace drive {

PayingPlayer::PayingPlayer(practice::PracticeServer& server, std::filesystem::path given, std::uint32_t seed,
                           bool quiet)
    : server(server), folder(std::move(given)), seed(seed), quiet(quiet)
{
    // Nothing from an earlier run may remain. Only here and in the destructor is the folder
    // emptied, so it survives relaunches.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Depends on the seed alone: 1 gives 00000001, 9e3779b1, fffffffe and 9e3779b8 in a row.
    const std::string device = format("%08x%08x%08x%08x", seed, seed * 2654435761U, ~seed, seed ^ 0x9e3779b9U);
    // The stream is a temporary, so the file is closed by the end of this statement, well before a
    // process starts.
    std::ofstream(folder / "device-id") << device << std::endl;
    platformAccount = "qq-" + device;
    // The role has to exist before the sign-in, whose steps do not include creating one.
    server.createRole({platformAccount, practice::Realm::Veteran}, format("买家%u", seed % 1000));
}

PayingPlayer::~PayingPlayer()
{
    // The process must end before its folder goes. The error code keeps a failed removal from
    // throwing out of the destructor.
    process.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

bool PayingPlayer::launchAndSignIn()
{
    // Ends the former process first, so that two never work on the same folder.
    process.reset();
    std::vector<std::string> arguments{"--data-dir",   folder.string(),  "--login-server", server.address(),
                                       "--pay-server", server.address(), "--seed",         std::to_string(seed)};
    if (!quiet)
        arguments.emplace_back("--verbose");
    process.emplace(arguments, quiet);
    return steps({"wait-for image:start/qq", "tap image:start/qq", "wait-for image:start/btn_server",
                  "tap image:start/btn_server", "wait-for image:serverlist/btn_long#2",
                  "tap image:serverlist/btn_long#2", "tap image:serverlist/btn_ok", "wait-for image:start/btn_enter",
                  "tap image:start/btn_enter", "wait-for class:HomeLayer"});
}

void PayingPlayer::kill()
{
    if (process)
        process->kill();
}

bool PayingPlayer::openRecharge()
{
    return game().succeeds("expect class:RechargeLayer") ||
           steps({"tap image=home/tab_mall.png", "wait-for image=mall/btn_ recharge.png",
                  "tap image=mall/btn_ recharge.png", "wait-for class:RechargeLayer"});
}

// For 6 yuan it taps "recharge/6-1" and confirms only once the question names 6 yuan and 60
// diamonds. It returns after the confirming tap without waiting for the diamonds.
bool PayingPlayer::buy(int yuan)
{
    return steps({format("wait-for class:RechargeLayer > image:recharge/%d-1", yuan),
                  format("tap class:RechargeLayer > image:recharge/%d-1", yuan),
                  format("wait-for text=确定花费%d元购买%d钻石?", yuan, yuan * 10), "tap image:talk/qd01"});
}

bool PayingPlayer::buyMonthCard()
{
    return goHome() && steps({"tap image=month/card.png", "wait-for image=month/zsc01.png", "tap image=month/zsc01.png",
                              "wait 1", "tap class:MonthLayer > image:signin/gb01"});
}

bool PayingPlayer::goHome()
{
    // An open recharge page is closed first; the answer is ignored, because the steps below fail
    // anyway if home cannot be reached.
    if (game().succeeds("expect class:RechargeLayer"))
        game().run("tap class:RechargeLayer > image:signin/gb01");
    return steps({"wait-for image=home/tab_home.png", "tap image=home/tab_home.png", "wait-for class:HomeLayer"});
}

bool PayingPlayer::waitUntil(const std::function<bool()>& condition, float seconds)
{
    // Time passes in the game, a tenth of a second per command, so the condition can watch the
    // server while the game plays on. It is checked once more after the last wait, and once even
    // for zero seconds.
    for (float waited = 0; waited < seconds; waited += 0.1f) {
        if (condition())
            return true;
        game().run("wait 0.1");
    }
    return condition();
}

std::vector<std::string> PayingPlayer::ledgerFindings(int confirmations, int monthCards)
{
    std::vector<std::string> found;
    // Money still at the platform was paid but never turned into goods.
    if (const int left = server.platformBalance(platformAccount); left != 0)
        found.push_back(format("%d yuan are left at the platform", left));
    int charges = 0;
    int cards = 0;
    for (const practice::Granted& granted : server.grants()) {
        charges += granted.path == kTopUp ? 1 : 0;
        cards += granted.path == kMonthCard ? 1 : 0;
    }
    // Only too many charges are a finding: 3 for 2 confirmations is reported, 1 for 2 is not, as a
    // kill may come before the charge.
    if (charges > confirmations)
        found.push_back(format("the platform charged %d times for %d confirmations", charges, confirmations));
    if (cards > monthCards)
        found.push_back(format("%d month cards were sold for %d purchases", cards, monthCards));
    const int diamonds = diamondsOnTheServer();
    bool shown = false;
    // One header with the right number is enough, and once it is found the others are not asked.
    for (const char* header : {"TopInfo", "MallTopInfo", "RechargeLayer"})
        shown = shown || game().succeeds(format("expect class:%s > text=%d", header, diamonds));
    if (!shown)
        found.push_back(format("no header shows the server's %d diamonds", diamonds));
    return found;
}

int PayingPlayer::diamondsOnTheServer() const
{
    return server.player(practice::RoleKey{platformAccount, practice::Realm::Veteran}).diamonds;
}

// Stops at the first command that is not answered with "ok" and keeps it with its answer in
// lastFailure. A later success does not clear that text, so it means something only after a false.
bool PayingPlayer::steps(std::initializer_list<std::string> commands)
{
    for (const std::string& command : commands) {
        // As a patient finger, past the screens' guards against a double tap.
        if (command.starts_with("tap "))
            game().run("wait 0.7");
        const std::string answer = game().run(command);
        if (!answer.starts_with("ok")) {
            lastFailure = command + ": " + answer;
            return false;
        }
    }
    return true;
}

} // namespace drive
