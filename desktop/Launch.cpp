#include "desktop/Launch.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "practice/server/PracticeServer.h"
#include "practice/server/core/Loopback.h"

#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <random>
#include <regex.h>
#include <unistd.h>
#include <vector>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr long kHttpOk = 200;

fs::path dataFile(const Options& options, const char* name)
{
    return options.dataFolder.empty() ? fs::path() : options.dataFolder / name;
}

bool isWebAddress(const std::string& address)
{
    constexpr char kPattern[] =
        R"(^(https?://)?([[:alnum:]][[:alnum:]._-]*|\[[[:xdigit:]:.]+\])(:[0-9]{1,5})?(/[^[:space:]?#]*)?$)";
    regex_t pattern;
    regcomp(&pattern, kPattern, REG_EXTENDED | REG_NOSUB);
    const bool matches = regexec(&pattern, address.c_str(), 0, nullptr, 0) == 0;
    regfree(&pattern);
    return matches;
}

/// The address as a base that the game's paths can be appended to.
std::string baseAddress(std::string address)
{
    if (!isWebAddress(address))
        throw std::runtime_error("The server address \"" + address + "\" is not an http or https address.");
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

// Up to a backdrop's size. The larger sheets would leave holes in the heap.
constexpr std::size_t kLargestBuffer = 4 << 20;
/// The free space at the heap's end that it keeps rather than hand back to the system.
constexpr std::size_t kKeptFree = 4 * kLargestBuffer;

/// A picture passes through several buffers of megabytes on its way to the GPU, and fresh pages from the system cost
/// more than decoding it does. This lets each buffer have the pages of the one before.
void reuseLargeBuffers()
{
    mallopt(M_MMAP_THRESHOLD, kLargestBuffer);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
}

/// The first frame takes some twenty megabytes of the heap, in the graphics driver mostly, and the fresh pages that the
/// system hands over for them cost more than the driver's work in them: making the context and building the first
/// shader took nearly twice as long. So pages are taken here, touched on a thread of their own while the window opens,
/// which keeps this thread in the loader and leaves the others idle, and given back to the heap, where the frame finds
/// them ready. They are taken on this thread, whose heap the frame draws from, in blocks that the heap does not map on
/// their own, and no more than it keeps when they are given back.
std::future<void> faultInFirstFramesHeap()
{
    constexpr std::size_t kBlock = kLargestBuffer / 2;
    constexpr int kBlocks = 7;
    static_assert(kBlock * kBlocks < kKeptFree);
    struct Free {
        void operator()(char* block) const { std::free(block); }
    };
    std::vector<std::unique_ptr<char, Free>> blocks;
    for (int block = 0; block < kBlocks; ++block)
        blocks.emplace_back(static_cast<char*>(std::malloc(kBlock)));
    // Without a thread to spare the pages are simply left to the frame.
    try {
        return std::async(std::launch::async, [blocks = std::move(blocks)]() mutable {
            const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
            for (auto& block : blocks) {
                // Written through volatile, or the compiler would leave out writes that nothing reads before the free.
                auto* bytes = static_cast<volatile char*>(block.get());
                for (std::size_t at = 0; bytes && at < kBlock; at += page)
                    bytes[at] = 0;
                block.reset();
            }
        });
    } catch (const std::system_error&) {
        return {};
    }
}

/// The game only logs a failed exchange, so at a desktop it would fail in silence. The form stays out: it carries
/// the session's token.
void warnOfFailure(const engine::HttpResponse& response)
{
    const std::string host = engine::http::hostOf(response.request->url);
    const char* server = host.empty() ? "an address without a host" : host.c_str();
    if (!response.succeeded)
        engine::warn("no answer from %s: %s", server, response.error.c_str());
    else if (response.status != kHttpOk)
        engine::warn("%s answered with HTTP status %ld", server, response.status);
}

} // namespace

fs::path resourceFolder(const fs::path& given)
{
    std::error_code error;
    return engine::Runtime::checkResources(
        given.empty() ? fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "resources" : given);
}

Launch::Launch(const Options& options)
{
    reuseLargeBuffers();
    heapFaultedIn = faultInFirstFramesHeap();
    const fs::path resources = resourceFolder(options.resources);
    engine::Runtime::prepareDataFolder(options.dataFolder);
    chooseServers(options);
    engine::setVerbose(options.verbose);
    engine::random::seed(options.seed.value_or(std::random_device()()));

    runtime.emplace(resources, options.dataFolder);
    host.emplace(options.dataFolder);
    application.emplace();
    engine::http::setAnswerWatch(warnOfFailure);
    if (serverToStart)
        engine::scheduler().schedule(this, kServerWatch, 0, [this](float) { watchPracticeServer(); });
}

Launch::~Launch()
{
    engine::scheduler().unscheduleAll(this);
    if (serverToStart)
        close(serverToStart->socket);
    engine::http::setAnswerWatch({});
    // The screens use the game's singletons as they leave the stage, and the singletons the engine as they end.
    engine::director().reset();
    application.reset();
    runtime.reset();
    BuildSettings::get() = builtIn;
}

void Launch::chooseServers(const Options& options)
{
    const auto choose = [&](const std::string& given, const std::string& ofTheBuild) {
        return !given.empty() ? baseAddress(given) : options.practiceOnly ? std::string() : ofTheBuild;
    };
    std::string login = choose(options.loginServer, builtIn.loginServer);
    const std::string pay = choose(options.payServer, builtIn.payServer);
    if (login.empty()) {
        const int socket = practice::loopback::listen(0);
        login = practice::loopback::address(practice::loopback::portOf(socket));
        serverToStart = practice::ServerOptions{
            .socket = socket, .database = dataFile(options, "practice.db"), .seed = options.seed};
    }
    BuildSettings::get().loginServer = login;
    BuildSettings::get().payServer = pay.empty() ? login : pay;
}

/// Loading the server's HTTP library holds the lock that the window's graphics libraries load under, and its start
/// would compete with the first frame's drawing, so the server starts once that frame is drawn, a moment before the
/// login screen first asks for anything. What the game sends before then waits in the socket's queue.
void Launch::startPracticeServer()
{
    if (!serverToStart)
        return;
    practiceServer = std::async(std::launch::async, [options = *serverToStart] {
        auto started = std::make_unique<practice::PracticeServer>(options);
        started->setClock(engine::clock::seconds);
        return started;
    });
    serverToStart.reset();
}

practice::PracticeServer* Launch::getPracticeServer()
{
    startPracticeServer();
    return practiceServer.valid() ? practiceServer.get().get() : nullptr;
}

void Launch::checkPracticeServer()
{
    getPracticeServer();
}

/// A server that could not start has closed its socket, so the game would only fail to reach it: it stops instead.
void Launch::watchPracticeServer()
{
    // Its first call comes in the first frame, before the frame is drawn.
    if (!watchedAFrame) {
        watchedAFrame = true;
        return;
    }
    startPracticeServer();
    if (practiceServer.valid() && practiceServer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    engine::scheduler().unschedule(this, kServerWatch);
    try {
        getPracticeServer();
    } catch (const std::exception&) {
        engine::director().end();
    }
}

} // namespace desktop
