// A player who buys with money in the game as a process of its own, on a practice server of the caller's, with a data
// folder that outlives each launch; and the ledger that ends his sitting.
#pragma once

#include "practice/server/PracticeServer.h"
#include "tests/support/GameProcess.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace drive {

class PayingPlayer {
public:
    static constexpr char kSettle[] = "/msdk/payResult";
    static constexpr char kCheck[] = "/pay/payResult";
    static constexpr char kTopUp[] = "/platform/topUp";
    static constexpr char kMonthCard[] = "/platform/monthCard";

    /// Makes the folder, his device's id from the seed, and his role on the veterans' server. Unless quiet, the game
    /// logs all it does to standard error.
    PayingPlayer(practice::PracticeServer& server, std::filesystem::path folder, std::uint32_t seed, bool quiet);
    PayingPlayer(const PayingPlayer&) = delete;
    PayingPlayer& operator=(const PayingPlayer&) = delete;
    /// Kills the game and removes the folder.
    ~PayingPlayer();

    const std::string& account() const { return platformAccount; }
    int diamondsOnTheServer() const;
    /// The step that failed last, and its answer.
    const std::string& whatFailed() const { return lastFailure; }
    GameProcess& game() { return *process; }

    /// Starts the game and signs in, to the home screen; false when he did not get there.
    bool launchAndSignIn();
    void kill();

    // Each gives whether every step was taken.
    bool openRecharge();
    /// On the recharge screen: the price, and yes to the question.
    bool buy(int yuan);
    /// From the home screen, and back there.
    bool buyMonthCard();
    bool goHome();

    /// Lets the game's time pass in steps of a tenth of a second until the condition holds; false when `seconds` have
    /// passed first.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 30);

    /// What breaks the promise of a payment, by the server's own record: money left at the platform, diamonds on show
    /// that are not the server's, more platform charges than confirmations. The game must be on a screen with a
    /// header, every answer in.
    std::vector<std::string> ledgerFindings(int confirmations, int monthCards);

private:
    bool steps(std::initializer_list<std::string> commands);

    practice::PracticeServer& server;
    const std::filesystem::path folder;
    const std::uint32_t seed;
    const bool quiet;
    std::string platformAccount;
    std::optional<GameProcess> process;
    std::string lastFailure;
};

} // namespace drive
