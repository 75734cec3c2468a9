#include "desktop/Launch.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "practice/server/PracticeServer.h"

#include <malloc.h>
#include <random>
#include <regex.h>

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

/// A picture passes through several buffers of megabytes on its way to the GPU, and fresh pages from the system cost
/// more than decoding it does. This lets each buffer have the pages of the one before.
void reuseLargeBuffers()
{
    // Up to a backdrop's size. The larger sheets would leave holes in the heap.
    constexpr int kLargestBuffer = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestBuffer);
    mallopt(M_TRIM_THRESHOLD, 4 * kLargestBuffer);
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
    const fs::path resources = resourceFolder(options.resources);
    engine::Runtime::prepareDataFolder(options.dataFolder);
    chooseServers(options);
    engine::setVerbose(options.verbose);
    engine::random::seed(options.seed.value_or(std::random_device()()));

    runtime.emplace(resources, options.dataFolder);
    host.emplace(options.dataFolder);
    application.emplace();
    engine::http::setAnswerWatch(warnOfFailure);
}

Launch::~Launch()
{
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
        practiceServer = std::make_unique<practice::PracticeServer>(
            practice::ServerOptions{.database = dataFile(options, "practice.db"), .seed = options.seed});
        practiceServer->setClock(engine::clock::seconds);
        login = practiceServer->address();
    }
    BuildSettings::get().loginServer = login;
    BuildSettings::get().payServer = pay.empty() ? login : pay;
}

} // namespace desktop
