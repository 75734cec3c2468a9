#pragma once

#include "practice/server/PracticeServer.h"
#include "tests/support/Monkey.h"

#include <mutex>

namespace drive {

/// Turns the practice server hostile for as long as it lives. Answers are spoilt, lost, or held and let go in another
/// order. What befalls one depends on the seed, its route and how many that route has given, never on the threads.
class Saboteur {
public:
    /// Spoils the answers of these routes alone, or of every route when there are none.
    Saboteur(practice::PracticeServer& server, std::uint32_t seed, std::vector<std::string> routes = {});
    Saboteur(const Saboteur&) = delete;
    Saboteur& operator=(const Saboteur&) = delete;
    ~Saboteur();

    /// Now and then holds more routes, or lets one go. Every answer that is not held must have come.
    void step();
    void releaseAll();

private:
    void letGo(const std::string& route);

    /// Shared with the server's threads, which may still be answering when the saboteur has gone.
    struct Tally {
        std::mutex mutex;
        std::map<std::string, std::uint32_t> answers;
    };

    practice::PracticeServer& server;
    Dice dice;
    std::shared_ptr<Tally> tally = std::make_shared<Tally>();
    practice::PracticeServer::Rewrite spoiler;
    std::vector<std::string> routes;
    std::vector<std::string> heldRoutes;
};

} // namespace drive
