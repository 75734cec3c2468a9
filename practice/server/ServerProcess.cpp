// The practice server as a process of its own, for a game whose C++ library cannot link the server's: the operations
// become the orders of Control.h, and the functions, the clock, rewrites and misdates, stay here, where the server
// asks for their results.
#include "practice/server/PracticeServer.h"

#include "practice/server/model/PlayerJson.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

// Handed to posix_spawn so that the server gets this process's environment.
extern char** environ;

namespace practice {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Far beyond any order's time; only a server that hangs reaches it.
constexpr long kOrderSeconds = 120;
// Where the server finds the socket that it is given, after its input, output and errors.
constexpr int kSocketInChild = 3;

// Looks beside the running executable: for /opt/game/run the server is sought in /opt/game. If the
// link cannot be read, the path is empty and the bare name is left, which posix_spawn takes as
// relative to the working directory.
fs::path serverProgram()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "brivanta-server";
}

// With no key the details go without a "role", which stands for the role created or played last.
json withRole(json details, const std::optional<RoleKey>& key)
{
    if (key)
        details["role"] = {{"account", key->account}, {"realm", static_cast<int>(key->realm)}};
    return details;
}

// libcurl may call this several times for one answer, so it appends. Returning anything but the
// full byte count would make libcurl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* text)
{
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

/// A way to give the server orders, for one thread at a time.
class Line {
public:
    // Needs curl_global_init() to have run. The header list belongs to the Line, because libcurl
    // keeps only a pointer to it, and is used again for each order.
    explicit Line(const std::string& address) : address(address + "/control/"), handle(curl_easy_init())
    {
        headers = curl_slist_append(nullptr, "Content-Type: application/json");
    }
    // A copy would free the same handle and header list a second time.
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line()
    {
        curl_slist_free_all(headers);
        curl_easy_cleanup(handle);
    }

    /// Throws std::out_of_range when the order was for a role that does not exist, std::runtime_error otherwise.
    json order(const std::string& name, const json& details = json::object())
    {
        const std::string url = address + name;
        const std::string body = details.dump();
        std::string answer;
        // Forgets the options of the last order but keeps the open connection, which the next
        // order can then use again.
        curl_easy_reset(handle);
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        // libcurl does not copy this text, so body has to live until the transfer is over. Setting
        // it also makes the request a POST.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &answer);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, kOrderSeconds);
        // Keeps libcurl from using signals for its timeouts, which would not do here, where two
        // threads make transfers.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Covers only transfers that failed. An HTTP error status still counts as CURLE_OK, so the
        // status is looked at separately below.
        if (const CURLcode result = curl_easy_perform(handle); result != CURLE_OK)
            throw std::runtime_error("The practice server did not take the order " + name + ": " +
                                     curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        json parsed = json::parse(answer);
        if (status == 200)
            return parsed;
        const std::string error = parsed.value("error", "the order " + name + " failed");
        // "missing" tells a role that does not exist from other failures, so that callers can
        // catch the two apart.
        if (parsed.value("missing", false))
            throw std::out_of_range(error);
        throw std::runtime_error(error);
    }

private:
    std::string address;
    CURL* handle;
    curl_slist* headers = nullptr;
};

} // namespace

// Owns the server process, the line for the caller's orders and the thread that answers the
// server's questions. The constructor's order matters: libcurl is set up before any handle is
// made, start() finds the address that both lines need, and the thread comes last because it uses
// all of this at once.
struct PracticeServer::Parts {
    explicit Parts(const ServerOptions& options)
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        start(options);
        line.emplace(address);
        questions = std::thread([this] { answerQuestions(); });
    }

    // stopping is set before the signal, so that when the server's end breaks off the pending
    // question, the thread leaves its loop instead of trying again. Both lines are gone before
    // libcurl is cleaned up: the thread's own with the join, the other with the reset. waitpid()
    // collects the ended process, which would otherwise stay behind as a zombie.
    ~Parts()
    {
        stopping = true;
        kill(child, SIGTERM);
        questions.join();
        line.reset();
        close(input);
        close(output);
        waitpid(child, nullptr, 0);
        curl_global_cleanup();
    }

    void start(const ServerOptions& options)
    {
        // The server's from here on, whatever happens.
        const int socket = options.socket == kSocketInChild ? fcntl(options.socket, F_DUPFD_CLOEXEC, kSocketInChild + 1)
                                                            : options.socket;
        // The socket was moved to 4 or above because dup2 onto the same number changes nothing,
        // and would leave a close-on-exec flag in place. From another number, dup2 makes a copy at
        // 3 that stays open in the server.
        if (options.socket == kSocketInChild)
            close(options.socket);
        const std::string program = serverProgram();
        std::vector<std::string> arguments{program, "--control"};
        if (socket >= 0)
            arguments.insert(arguments.end(), {"--socket", std::to_string(kSocketInChild)});
        else
            arguments.insert(arguments.end(), {"--port", std::to_string(options.port)});
        if (!options.database.empty())
            arguments.insert(arguments.end(), {"--db", options.database.string()});
        if (options.seed)
            arguments.insert(arguments.end(), {"--seed", std::to_string(*options.seed)});
        // These pointers lead into the strings of arguments, which must not be added to or changed
        // from here until the spawn. The list ends with a null, as exec requires.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        int toChild[2];
        int fromChild[2];
        // Close-on-exec keeps this process's ends out of the server. If the server inherited the
        // writing end of its own input, that input would never close when this process ends. The
        // copies made by dup2 below do not carry the flag.
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
            if (socket >= 0)
                close(socket);
            throw std::runtime_error("The practice server cannot be started: there are no pipes to spare.");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        // Comes after the two pipe ends: one of them may itself be number 3, and would be
        // overwritten before it was copied to its place.
        if (socket >= 0)
            posix_spawn_file_actions_adddup2(&actions, socket, kSocketInChild);
        // Gives the error number as its result instead of setting errno, which is why failure
        // itself goes to strerror() below.
        const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (socket >= 0)
            close(socket);
        // The server has its own copies by now. Were the writing end of its output left open here,
        // the read below would never see the end of a server that stopped without a word.
        close(toChild[0]);
        close(fromChild[1]);
        input = toChild[1];
        output = fromChild[0];
        if (failure != 0) {
            close(input);
            close(output);
            throw std::runtime_error("The practice server " + program + " cannot be run: " + std::strerror(failure));
        }

        // Its first line is its address, or else why it could not start.
        std::string first;
        char letter = 0;
        // Waits for the server's first line. It ends at the newline or, if the server stops before
        // that, at the end of the output, with whatever had come until then.
        while (read(output, &letter, 1) == 1 && letter != '\n')
            first += letter;
        constexpr std::string_view kAddress = "http://127.0.0.1:";
        if (!first.starts_with(kAddress)) {
            close(input);
            close(output);
            waitpid(child, nullptr, 0);
            throw std::runtime_error(first.empty() ? "The practice server stopped as it started." : first);
        }
        address = first;
        port = std::stoi(first.substr(kAddress.size()));
    }

    // Lets one order through at a time, since a Line serves a single thread. Operations called
    // from several threads wait here for each other.
    json order(const std::string& name, const json& details = json::object())
    {
        const std::lock_guard lock(lineMutex);
        return line->order(name, details);
    }

    /// Until the server is told to stop, on a thread and a line of its own.
    void answerQuestions()
    {
        // A separate line, as the request for a question waits at the server until one comes or a
        // moment has passed. On the shared line it would hold up the orders, and an order that
        // itself needs an answer could never finish.
        Line questionLine(address);
        while (!stopping) {
            json question;
            try {
                question = questionLine.order("question");
            } catch (const std::exception&) {
                // A failed order may fail at once, so a short sleep keeps the loop from spinning
                // until stopping is set or the server answers again.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            // No question came within the server's moment; going round again gives the loop its
            // chance to notice stopping.
            if (question.is_null())
                continue;
            try {
                questionLine.order("answer", {{"id", question.at("id")}, {"answer", answer(question)}});
            } catch (const std::exception&) {
                // The server is stopping, and nobody waits for the answer.
            }
        }
    }

    // Runs the caller's function for one question, on the questions thread. Any kind but "clock"
    // and "misdate" is taken as a rewrite and must have "answer", "route", "path" and "body".
    json answer(const json& question)
    {
        if (question.at("kind") == "clock") {
            std::function<std::int64_t()> now;
            {
                // Copies the function and calls it after the lock is gone, so a slow clock does
                // not hold up setClock(), and a clock may itself set another without waiting for
                // its own lock.
                const std::lock_guard lock(asked);
                now = clock;
            }
            return {{"seconds", now()}};
        }
        if (question.at("kind") == "misdate") {
            const std::int64_t now = question.at("now");
            const Misdate misdate = mishapOf(misdates, question.at("route"));
            // With no function for the route the time goes back unchanged.
            return {{"seconds", misdate ? misdate(now) : now}};
        }
        const std::string answer = question.at("answer");
        const Rewrite rewrite = mishapOf(rewrites, question.at("route"));
        // Three outcomes: without a function the answer goes back as it came, a returned text
        // replaces it, and nothing becomes null, which stands for a broken connection.
        const std::optional<std::string> rewritten =
            rewrite ? rewrite({.path = question.at("path"), .body = question.at("body")}, answer) : answer;
        return {{"answer", rewritten ? json(*rewritten) : json(nullptr)}};
    }

    // Returns a copy, so the function can run without the lock while another thread replaces it in
    // the map. The route must be the very path that was given to rewrite() or misdate(); there is
    // no falling back to "*" here. An unknown route gives an empty function, which tests as false.
    template <class Function>
    Function mishapOf(const std::map<std::string, Function>& byRoute, const std::string& route)
    {
        const std::lock_guard lock(asked);
        const auto found = byRoute.find(route);
        return found == byRoute.end() ? Function() : found->second;
    }

    pid_t child = -1;
    int input = -1;  // the server's input: it stops when this closes, should this process end without a word
    int output = -1; // where it told its address
    std::string address;
    int port = 0;

    // Guards line alone. It is never taken together with asked, so the two cannot block each
    // other.
    std::mutex lineMutex;
    // Optional because it can be made only once start() knows the address, and has to go before
    // curl_global_cleanup().
    std::optional<Line> line;

    std::mutex asked; // guards what the server asks for
    std::function<std::int64_t()> clock;
    // By route. These stay after their route is restored, for an answer that was on its way by then.
    std::map<std::string, Rewrite> rewrites;
    std::map<std::string, Misdate> misdates;

    std::thread questions;
    // Written by the destroying thread while the questions thread reads it.
    std::atomic<bool> stopping = false;
};

PracticeServer::PracticeServer(const ServerOptions& options) : parts(std::make_unique<Parts>(options)) {}

PracticeServer::~PracticeServer() = default;

int PracticeServer::port() const
{
    return parts->port;
}

std::string PracticeServer::address() const
{
    return parts->address;
}

void PracticeServer::setClock(std::function<std::int64_t()> clock)
{
    {
        // The function is in place before the order goes out, as the server may ask for it at
        // once. The lock ends before the order too: answer() needs it, and the order might be
        // waiting for that answer.
        const std::lock_guard lock(parts->asked);
        parts->clock = std::move(clock);
    }
    parts->order("clock");
}

void PracticeServer::setTime(std::int64_t seconds)
{
    // A fixed second needs no function here, so the server does not have to ask for it.
    parts->order("time", {{"seconds", seconds}});
}

void PracticeServer::setSeed(std::uint32_t seed)
{
    parts->order("seed", {{"seed", seed}});
}

void PracticeServer::hold(const std::string& path)
{
    parts->order("hold", {{"path", path}});
}

void PracticeServer::stall(const std::string& path)
{
    parts->order("stall", {{"path", path}});
}

void PracticeServer::release(const std::string& path)
{
    parts->order("release", {{"path", path}});
}

void PracticeServer::releaseOldest(const std::string& path)
{
    parts->order("releaseOldest", {{"path", path}});
}

void PracticeServer::releaseNewest(const std::string& path)
{
    parts->order("releaseNewest", {{"path", path}});
}

void PracticeServer::delay(const std::string& path, std::chrono::milliseconds time)
{
    parts->order("delay", {{"path", path}, {"milliseconds", time.count()}});
}

void PracticeServer::drop(const std::string& path)
{
    parts->order("drop", {{"path", path}});
}

void PracticeServer::replace(const std::string& path, std::string answer, int httpStatus)
{
    parts->order("replace", {{"path", path}, {"answer", answer}, {"status", httpStatus}});
}

void PracticeServer::refuse(const std::string& path, int code, const std::string& message)
{
    parts->order("refuse", {{"path", path}, {"code", code}, {"message", message}});
}

void PracticeServer::rewrite(const std::string& path, Rewrite rewrite)
{
    {
        const std::lock_guard lock(parts->asked);
        // Stored before the order, for the same reason as the clock, and in place of any earlier
        // rewrite of this path.
        parts->rewrites[path] = std::move(rewrite);
    }
    parts->order("rewrite", {{"path", path}});
}

void PracticeServer::misdate(const std::string& path, Misdate misdate)
{
    {
        const std::lock_guard lock(parts->asked);
        parts->misdates[path] = std::move(misdate);
    }
    parts->order("misdate", {{"path", path}});
}

void PracticeServer::restore(const std::string& path)
{
    parts->order("restore", {{"path", path}});
}

int PracticeServer::heldCount() const
{
    // The JSON answer converts itself to the return type, here and in the operations below; an
    // answer of another type throws.
    return parts->order("heldCount");
}

std::vector<Granted> PracticeServer::grants(std::size_t from) const
{
    return parts->order("grants", {{"from", from}});
}

std::vector<ReceivedRequest> PracticeServer::requests(const std::string& path) const
{
    std::vector<ReceivedRequest> requests;
    for (const json& request : parts->order("requests", {{"path", path}}))
        requests.push_back({.path = request.at("path"), .body = request.at("body")});
    return requests;
}

void PracticeServer::clearRequests()
{
    parts->order("clearRequests");
}

void PracticeServer::expireSessions()
{
    parts->order("expireSessions");
}

void PracticeServer::createRole(const RoleKey& key, const std::string& nickname)
{
    parts->order("createRole", withRole({{"nickname", nickname}}, key));
}

Player PracticeServer::player(const std::optional<RoleKey>& key) const
{
    return parts->order("player", withRole(json::object(), key));
}

void PracticeServer::editPlayer(const std::function<void(Player&)>& edit, const std::optional<RoleKey>& key)
{
    // Not one transaction, as it is in the server's own process: no request may change the role meanwhile.
    Player player = parts->order("editPlayer", withRole(json::object(), key));
    // Runs here, between two orders: the one without "player" fetches the role, the one with it
    // writes the role back. If edit throws, the second is not sent and the saved role stays as it
    // was.
    edit(player);
    parts->order("editPlayer", withRole({{"player", player}}, key));
}

int PracticeServer::platformBalance(const std::string& account) const
{
    return parts->order("platformBalance", {{"account", account}});
}

void PracticeServer::grant(const std::string& items, const std::optional<RoleKey>& key)
{
    parts->order("grant", withRole({{"items", items}}, key));
}

} // namespace practice
