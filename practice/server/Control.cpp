/*
 * Lets a separate starter program steer the server through HTTP requests that name an order and
 * carry JSON. answer parses the request, obey carries it out, and failures come back as JSON as
 * well. Some orders install callbacks that need the starter's opinion: ask queues a question and
 * blocks, the starter fetches it with the order "question" and replies with "answer". Both of
 * those must therefore be able to run while another thread waits in ask. One mutex and one
 * condition variable guard the questions, the answers and the end flag.
 */
#include "practice/server/Control.h"

#include "practice/server/model/PlayerJson.h"

#include <ctime>

namespace practice {
namespace {

using nlohmann::json;

// Long enough that the starter seldom asks again, short enough that it notices soon that it is to stop.
constexpr auto kQuestionWait = std::chrono::milliseconds(200);

// The key has to be left out when no role is meant. A null or an incomplete role throws, and since
// obey calls this first, it fails whatever the order is.
std::optional<RoleKey> roleIn(const json& details)
{
    if (!details.contains("role"))
        return std::nullopt;
    const json& role = details.at("role");
    return RoleKey{.account = role.at("account").get<std::string>(),
                   .realm = static_cast<Realm>(role.at("realm").get<int>())};
}

HttpAnswer failure(const std::string& error, bool missing)
{
    return {.body = json{{"error", error}, {"missing", missing}}.dump(), .status = 500};
}

} // namespace

HttpAnswer Control::answer(const HttpRequest& request)
{
    try {
        const json details = json::parse(request.form.empty() ? "{}" : request.form);
        // The prefix is cut off by length and not compared, so the caller must pass only paths
        // that begin with it. Writing the result out stays inside the try, because dump can throw
        // too.
        return {.body = obey(std::string_view(request.path).substr(kPrefix.size()), details).dump()};
    } catch (const std::out_of_range& error) {
        return failure(error.what(), true);
    } catch (const std::exception& error) {
        return failure(error.what(), false);
    }
}

void Control::end()
{
    // The flag changes under the lock, so a thread that has just found it false cannot fall asleep
    // after the wake-up has gone out.
    const std::lock_guard lock(mutex);
    ended = true;
    changed.notify_all();
}

json Control::obey(std::string_view order, const json& details)
{
    // Read only when an order asks for it, so that orders without a path need not send one.
    const auto path = [&] { return details.at("path").get<std::string>(); };
    const std::optional<RoleKey> role = roleIn(details);
    if (order == "time")
        server.setTime(details.at("seconds").get<std::int64_t>());
    else if (order == "clock")
        server.setClock([this] {
            const json answer = ask({{"kind", "clock"}});
            // Null means that the Control has ended, and the machine's own time takes over. The
            // callback keeps this, so the Control must outlive the server's use of it.
            return answer.is_null() ? std::int64_t{std::time(nullptr)} : answer.at("seconds").get<std::int64_t>();
        });
    else if (order == "seed")
        server.setSeed(details.at("seed").get<std::uint32_t>());
    else if (order == "hold")
        server.hold(path());
    else if (order == "stall")
        server.stall(path());
    else if (order == "release")
        server.release(path());
    else if (order == "releaseOldest")
        server.releaseOldest(path());
    else if (order == "releaseNewest")
        server.releaseNewest(path());
    else if (order == "delay")
        server.delay(path(), std::chrono::milliseconds(details.at("milliseconds").get<std::int64_t>()));
    else if (order == "drop")
        server.drop(path());
    else if (order == "replace")
        server.replace(path(), details.at("answer").get<std::string>(), details.at("status").get<int>());
    else if (order == "refuse")
        server.refuse(path(), details.at("code").get<int>(), details.at("message").get<std::string>());
    else if (order == "rewrite")
        // The route's name tells the starter which of its rewrites to apply.
        server.rewrite(path(), [this, route = path()](const ReceivedRequest& request, std::string answer) {
            const json rewritten = ask({{"kind", "rewrite"},
                                        {"route", route},
                                        {"path", request.path},
                                        {"body", request.body},
                                        {"answer", answer}});
            // Three outcomes: null because the Control ended keeps the answer as it was, a null
            // "answer" yields no answer at all, and text replaces it.
            if (rewritten.is_null())
                return std::optional(std::move(answer));
            const json& text = rewritten.at("answer");
            return text.is_null() ? std::nullopt : std::optional(text.get<std::string>());
        });
    else if (order == "misdate")
        server.misdate(path(), [this, route = path()](std::int64_t now) {
            const json misdated = ask({{"kind", "misdate"}, {"route", route}, {"now", now}});
            return misdated.is_null() ? now : misdated.at("seconds").get<std::int64_t>();
        });
    else if (order == "restore")
        server.restore(path());
    else if (order == "heldCount")
        return server.heldCount();
    else if (order == "grants")
        return server.grants(details.at("from").get<std::size_t>());
    else if (order == "requests") {
        json requests = json::array();
        for (const ReceivedRequest& request : server.requests(path()))
            requests.push_back({{"path", request.path}, {"body", request.body}});
        return requests;
    } else if (order == "clearRequests")
        server.clearRequests();
    else if (order == "expireSessions")
        server.expireSessions();
    else if (order == "createRole")
        server.createRole(role.value(), details.at("nickname").get<std::string>());
    else if (order == "player")
        return server.player(role);
    else if (order == "editPlayer") {
        // Without a player, the role is entered as a request would enter it, and given back for editing.
        json player;
        // With a player in the details the stored one is overwritten and null is returned;
        // without, the callback copies it out.
        server.editPlayer(
            [&](Player& edited) {
                if (details.contains("player"))
                    edited = details.at("player").get<Player>();
                else
                    player = edited;
            },
            role);
        return player;
    } else if (order == "platformBalance")
        return server.platformBalance(details.at("account").get<std::string>());
    else if (order == "grant")
        server.grant(details.at("items").get<std::string>(), role);
    else if (order == "question")
        return nextQuestion();
    else if (order == "answer")
        takeAnswer(details.at("id").get<int>(), details.at("answer"));
    else
        throw std::invalid_argument("There is no order \"" + std::string(order) + "\".");
    // Orders with nothing to report answer with JSON null.
    return nullptr;
}

// Blocks the calling thread until its answer arrives or the Control ends, and returns null only in
// the second case.
json Control::ask(json question)
{
    std::unique_lock lock(mutex);
    const int id = ++lastQuestion;
    question["id"] = id;
    untaken.push_back(std::move(question));
    // Null marks the question as open. The entry must exist before the wait, because takeAnswer
    // ignores unknown ids.
    answers[id] = nullptr;
    // Wakes all, since askers and the starter's poll wait on the same condition and a single
    // wake-up could reach the wrong one.
    changed.notify_all();
    changed.wait(lock, [&] { return ended || !answers.at(id).is_null(); });
    // Takes the entry out with the answer, so that finished questions do not pile up.
    return answers.extract(id).mapped();
}

json Control::nextQuestion()
{
    std::unique_lock lock(mutex);
    // Running out of time and having ended both give null. After the end, questions still in the
    // queue are no longer handed out.
    if (!changed.wait_for(lock, kQuestionWait, [&] { return ended || !untaken.empty(); }) || ended)
        return nullptr;
    json question = std::move(untaken.front());
    untaken.pop_front();
    return question;
}

void Control::takeAnswer(int id, json answer)
{
    const std::lock_guard lock(mutex);
    // A null answer is stored as an empty object, because ask would take null for no answer yet
    // and go on waiting. A late answer, whose question is already gone, is dropped.
    if (const auto found = answers.find(id); found != answers.end())
        found->second = answer.is_null() ? json::object() : std::move(answer);
    changed.notify_all();
}

} // namespace practice
