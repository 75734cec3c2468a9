// The orders of the process that started the server, on the routes under kPrefix: what a test does to a server that
// runs in its own process. The functions that it sets, the clock, rewrites and misdates, stay in that process, which
// the server asks for their results.
#pragma once

#include "practice/server/PracticeServer.h"
#include "practice/server/core/Http.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace practice {

class Control {
public:
    static constexpr std::string_view kPrefix = "/control/";

    explicit Control(PracticeServer& server) : server(server) {}

    // An order is a POST of a JSON object to kPrefix and the order's name; the answer is JSON too. A failed order
    // answers with status 500 and {"error": ..., "missing": whether it was for a role that does not exist}.
    HttpAnswer answer(const HttpRequest& request);
    // Lets every question go unanswered, now and from now on.
    void end();

private:
    nlohmann::json obey(std::string_view order, const nlohmann::json& details);
    // Waits until the starter has answered; null once the control has ended.
    nlohmann::json ask(nlohmann::json question);
    // The oldest question not yet taken, given an "id" to answer by; null when none comes within a moment.
    nlohmann::json nextQuestion();
    void takeAnswer(int id, nlohmann::json answer);

    PracticeServer& server;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<nlohmann::json> untaken;
    std::map<int, nlohmann::json> answers; // by the question's id; null until it comes
    int lastQuestion = 0;
    bool ended = false;
};

} // namespace practice
