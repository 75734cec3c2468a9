// The server as a program and as a test double: its save, its start-up errors, and its mishaps.
#include "tests/practice/server/ServerTest.h"

#include "practice/server/core/Loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <set>
#include <thread>

namespace practice {
namespace {

// brivanta-server, which the build puts beside the tests.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(),
                         std::filesystem::read_symlink("/proc/self/exe").replace_filename("brivanta-server"));
        // The pointers lead into the strings of arguments, which must not change until the spawn
        // is done. The null pointer after them ends the list.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        // This pipe closes on exec, so the child keeps only the copy made as its standard input.
        // If it inherited the writing end too, closeInput would never let it see the end of its
        // input.
        int inputEnds[2];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (pipe(ends) != 0 || pipe2(inputEnds, O_CLOEXEC) != 0 ||
            posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO) != 0 ||
            posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO) != 0 ||
            posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO) != 0 ||
            posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("brivanta-server did not start.");
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy of the writing end still open, the read below would never end for
        // a child that exits without printing a line.
        close(ends[1]);
        close(inputEnds[0]);
        output = ends[0];
        input = inputEnds[1];
        for (char c = 0; read(output, &c, 1) == 1 && c != '\n';)
            firstLine += c;
    }

    ~ServerProcess()
    {
        // A pid of 0 means that end has already collected the child. Passing 0 to kill would
        // signal the tests' own process group.
        if (pid != 0)
            end(SIGKILL);
        close(output);
        closeInput();
    }

    // Leaves -1 behind, so that the destructor's second call cannot close a descriptor that has
    // since been given to something else.
    void closeInput() { close(std::exchange(input, -1)); }

    // Reads what follows the last colon: a line that ends in :4321 gives 4321. If no number stands
    // there, value() throws.
    int port() const { return parseInt(firstLine.substr(firstLine.rfind(':') + 1)).value(); }

    // Gives the exit code. Signal 0 only waits.
    int end(int signal)
    {
        int status = 0;
        kill(pid, signal);
        waitpid(std::exchange(pid, 0), &status, 0);
        // A child ended by a signal has no exit code and gives -1, so a 0 after SIGTERM shows that
        // the program shut itself down.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string firstLine;

private:
    pid_t pid = 0;
    int output = -1;
    int input = -1;
};

class Hosting : public ServerTest {
protected:
    Hosting() { std::filesystem::create_directories(folder); }
    ~Hosting() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = concat(testing::TempDir(), "brivanta-server-", getpid());
    const std::string save = folder / "save.db";
};

TEST_F(Hosting, EveryAnsweredChangeSurvivesAKill)
{
    constexpr int kClients = 3;
    constexpr int kAnswersBeforeKill = 12;
    ServerProcess process({"--db", save});
    // From here on the fixture's requests go to the child process instead of the server in this
    // one.
    port = process.port();
    const int fragments = number(enter(Realm::Veteran)["user_info"]["purple_jacket_fragment"]);

    std::atomic<int> answered = 0;
    // The counter is atomic, so exactly one client sees it reach 12 and kills the server. The
    // others stop when their next request brings no code 0.
    const auto buyUntilTheEnd = [&] {
        while (post("/frag/excFrag", "type=7&id=10201")["code"] == 0)
            if (++answered == kAnswersBeforeKill)
                process.end(SIGKILL);
    };
    {
        // The threads are joined at the end of this block, so answered is final when it is read
        // below.
        std::array<std::jthread, kClients> clients;
        for (std::jthread& client : clients)
            client = std::jthread(buyUntilTheEnd);
    }
    ASSERT_GE(answered, kAnswersBeforeKill);

    ServerProcess restarted({"--db", save});
    port = restarted.port();
    signIn(Realm::Veteran);
    const int bought = number(ok("/comp/formula", "fid=71001")["frag"]["num"]);
    // The kill may catch one request per client that was saved but not yet answered. With 12
    // answered, 12 to 15 purchases are right: fewer would be a lost change, more an invented one.
    EXPECT_GE(bought, answered);
    EXPECT_LE(bought, answered + kClients);
    // Each purchase costs 3 fragments. Price and goods must have been saved together for this to
    // hold.
    EXPECT_EQ(number(ok("/login/loginGame")["user_info"]["purple_jacket_fragment"]), fragments - 3 * bought);
    EXPECT_EQ(restarted.end(SIGTERM), 0);
}

TEST_F(Hosting, ATakenPortOrAnUnreadableSaveEndsTheProgramWithOneSentence)
{
    ServerProcess second({"--port", std::to_string(server.port())});
    EXPECT_NE(second.firstLine.find("in use"), std::string::npos) << second.firstLine;
    // Signal 0 only waits, so the program has to end by itself.
    EXPECT_EQ(second.end(0), 1);

    const std::string precious(4096, 'x');
    std::ofstream(save) << precious;
    ServerProcess unreadable({"--db", save});
    EXPECT_NE(unreadable.firstLine.find(save), std::string::npos) << unreadable.firstLine;
    EXPECT_EQ(unreadable.end(0), 1);
    std::string kept;
    std::ifstream(save) >> kept;
    // The refused file must be left as it was. It contains no blanks, so one read with >> brings
    // back the whole of it.
    EXPECT_EQ(kept, precious);
}

// The game learns the address before the server starts, and what it sends meanwhile waits for it.
TEST_F(Hosting, ASocketGivenBeforeTheStartHoldsWhatComesUntilTheServerAnswersIt)
{
    const int socket = loopback::listen(0);
    const int given = loopback::portOf(socket);
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(given)), .sin_addr = {}};
    inet_pton(AF_INET, loopback::kHost, &address.sin_addr);
    // The socket is already listening, so the system completes the connection and keeps the
    // request although no server is running yet.
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Connection: close makes the server hang up after its answer, which is what ends the reading
    // loop below.
    const std::string request = "GET /init/serverList HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(write(client, request.data(), request.size()), static_cast<ssize_t>(request.size()));

    const PracticeServer late({.socket = socket, .database = save});
    std::string answer;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(client, buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    close(client);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    EXPECT_EQ(late.port(), given);
}

TEST_F(Hosting, HeldAnswersAreCountedAndBlockNothingElse)
{
    constexpr int kHeld = 20;
    enter(Realm::Fresh);
    server.hold("/stat/heartbeat");
    std::vector<std::future<int>> codes;
    // Each request blocks until the release, so each needs a thread of its own.
    for (int i = 0; i < kHeld; ++i)
        codes.push_back(std::async(std::launch::async, [&] { return code("/stat/heartbeat"); }));
    // Passes the time until all 20 are held, and shows with each round that another route still
    // answers.
    while (server.heldCount() < kHeld)
        ok("/user/powerNextRestore");

    server.release("/stat/heartbeat");
    EXPECT_EQ(server.heldCount(), 0);
    for (auto& held : codes)
        EXPECT_EQ(held.get(), 0);
}

TEST_F(Hosting, ADroppedOrReplacedRouteDoesNotRun)
{
    const std::string path = "/act/giftCard";
    enter(Realm::Fresh);
    server.drop(PracticeServer::kEveryRoute);
    EXPECT_TRUE(post(path, "cardno=BRIVANTA").is_null());
    // A rule for one path goes before the rule for every route, which still drops everything else.
    server.replace(path, "<html>", 502);
    EXPECT_EQ(send(path, "").status, 502);
    server.refuse(path, 600);
    EXPECT_EQ(code(path, "cardno=BRIVANTA"), 600);

    server.restore(path);
    server.restore(PracticeServer::kEveryRoute);
    server.rewrite(path, [](const ReceivedRequest&, const std::string& answer) { return "[" + answer + "]"; });
    EXPECT_EQ(post(path, "cardno=BRIVANTA").at(0)["code"], 0);
    // Requests are recorded even when a mishap keeps them from the route: dropped, replaced,
    // refused and rewritten make four.
    ASSERT_EQ(server.requests(path).size(), 4u);
    EXPECT_TRUE(server.requests(path).back().body.ends_with("&cardno=BRIVANTA"));
}

TEST_F(Hosting, EveryAnswerTellsTheServersTime)
{
    // The client counts towards the times that the server gives on the server's clock.
    server.replace("/act/giftCard", "<html>", 502);
    // A replaced route, one that does not exist and an ordinary one: the date must not depend on
    // how the answer came about.
    for (const char* path : {"/act/giftCard", "/nowhere", "/stat/heartbeat"})
        EXPECT_EQ(send(path, "").date, "Fri, 15 Jan 2027 08:00:00 GMT") << path;
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, so 08:00:00 on the 15th becomes 09:02:03
    // on the 27th.
    server.setTime(kStart + 12 * kDay + 3723);
    EXPECT_EQ(send("/nowhere", "").date, "Wed, 27 Jan 2027 09:02:03 GMT");

    // Or what a mishap makes of it.
    server.misdate("/nowhere", [](std::int64_t now) { return now - 30; });
    EXPECT_EQ(send("/nowhere", "").date, "Wed, 27 Jan 2027 09:01:33 GMT");
    EXPECT_EQ(send("/stat/heartbeat", "").date, "Wed, 27 Jan 2027 09:02:03 GMT");
}

TEST_F(Hosting, TheStartersOrdersAreObeyedAndItsClockAndRewritesAreAskedOfIt)
{
    ServerProcess process({"--control"});
    port = process.port();
    // A status of 0 stands for no reply. There is no body to parse then, so the answer stays null.
    const auto order = [&](const std::string& name, const Json& details = Json::object()) {
        const Reply reply = send("/control/" + name, details.dump());
        return Json{{"status", reply.status}, {"answer", reply.status ? Json::parse(reply.body) : Json()}};
    };
    const auto obeyed = [&](const std::string& name, const Json& details = Json::object()) {
        Json reply = order(name, details);
        EXPECT_EQ(reply["status"], 200) << name << ": " << reply["answer"];
        return reply["answer"];
    };

    obeyed("hold", {{"path", "/nowhere"}});
    // Sent from another thread, because the request does not return until the release ordered
    // below.
    auto held = std::async(std::launch::async, [&] { return send("/nowhere", "a=1").status; });
    while (obeyed("heldCount") != 1)
        std::this_thread::yield();
    obeyed("release", {{"path", "/nowhere"}});
    EXPECT_NE(held.get(), 0);
    EXPECT_EQ(obeyed("requests", {{"path", "/nowhere"}}), Json::parse(R"([{"path": "/nowhere", "body": "a=1"}])"));

    // Until each question is answered, the request that asked it waits.
    obeyed("clock");
    obeyed("rewrite", {{"path", "/nowhere"}});
    obeyed("misdate", {{"path", "/nowhere"}});
    auto rewritten = std::async(std::launch::async, [&] { return send("/nowhere", "b=2"); });
    std::set<std::string> asked;
    // Polls without blocking, because this thread has to answer the questions that the request is
    // waiting for. Calling get() here would wait for ever.
    while (rewritten.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        const Json question = obeyed("question");
        if (question.is_null())
            continue;
        const std::string kind = question.at("kind");
        asked.insert(kind);
        // The answers fix what is expected below: the clock says 08:00:00, the misdating takes off
        // 30 seconds to give 07:59:30, and the body b=2 comes back with a word in front.
        const Json answer = kind == "clock"     ? Json{{"seconds", kStart}}
                            : kind == "misdate" ? Json{{"seconds", question.at("now").get<std::int64_t>() - 30}}
                                                : Json{{"answer", "spoilt " + question.at("body").get<std::string>()}};
        obeyed("answer", {{"id", question.at("id")}, {"answer", answer}});
    }
    EXPECT_EQ(asked, (std::set<std::string>{"clock", "rewrite", "misdate"}));
    const Reply reply = rewritten.get();
    EXPECT_EQ(reply.body, "spoilt b=2");
    EXPECT_EQ(reply.date, "Fri, 15 Jan 2027 07:59:30 GMT");
    // Nobody answers questions after the loop, so the clock is set and the path restored before
    // further requests are made.
    obeyed("time", {{"seconds", kStart}});
    obeyed("restore", {{"path", "/nowhere"}});

    // A role goes out whole and comes back edited; a missing one is told apart from other failures.
    const Json role = {{"account", "tester"}, {"realm", static_cast<int>(Realm::Veteran)}};
    obeyed("createRole", {{"role", role}, {"nickname", "Ace"}});
    // Without a player this order only hands the role out. With one, as below, it stores what it
    // is given.
    Json player = obeyed("editPlayer", {{"role", role}});
    player["coins"] = 12345;
    obeyed("editPlayer", {{"role", role}, {"player", player}});
    EXPECT_EQ(obeyed("player", {{"role", role}}), player);
    const Json missing = order("player", {{"role", {{"account", "nobody"}, {"realm", 1}}}});
    EXPECT_EQ(missing["status"], 500);
    EXPECT_EQ(missing["answer"]["missing"], true);
    // This role exists and the order fails over its items, so the failure must not be reported as
    // a missing role.
    EXPECT_EQ(order("grant", {{"role", role}, {"items", "no items"}})["answer"]["missing"], false);

    // Its starter is gone once its input closes.
    process.closeInput();
    EXPECT_EQ(process.end(0), 0);
}

} // namespace
} // namespace practice
