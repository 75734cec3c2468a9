/*
 * Loads a shared library that lies beside the running program and uses its two functions to serve
 * HTTP on a socket that already listens. The constructor reads the port from the socket, start()
 * hands the socket over to the service, and stop() ends the service. The library stays loaded, so
 * later listeners reuse the same two pointers.
 */
#include "practice/server/core/Listener.h"

#include "practice/server/core/HttpModule.h"

#include "practice/server/core/Loopback.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace practice {
namespace {

struct HttpModule {
    StartHttp* start = nullptr;
    StopHttp* stop = nullptr;
};

/// Beside the program, opened for good the first time.
const HttpModule& httpModule()
{
    // A static local is set up once, even when threads race for it. If the lambda throws, it stays
    // unset and the next call tries again.
    static const HttpModule loaded = [] {
        std::error_code error;
        const std::filesystem::path file =
            std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / kHttpModule;
        HttpModule module;
        if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            module.start = reinterpret_cast<StartHttp*>(dlsym(handle, kStartHttp));
            module.stop = reinterpret_cast<StopHttp*>(dlsym(handle, kStopHttp));
        }
        // Both pointers are still null when dlopen fails, so this one test covers a library that
        // does not load and one that lacks a function.
        if (!module.start || !module.stop) {
            const char* why = dlerror();
            throw std::runtime_error("The practice server cannot speak HTTP: " + file.string() + " cannot be loaded (" +
                                     (why ? why : "it lacks what it should have") + ").");
        }
        return module;
    }();
    return loaded;
}

} // namespace

Listener::Listener(int socket, std::string unbounded) : socket(socket), unbounded(std::move(unbounded))
{
    try {
        boundPort = loopback::portOf(socket);
    } catch (const std::exception&) {
        // No destructor runs for an object whose constructor throws, so the socket has to be
        // closed here.
        close(socket);
        throw;
    }
}

Listener::~Listener()
{
    stop();
    if (socket >= 0)
        close(socket);
}

void Listener::start(const Handler& handler)
{
    service = httpModule().start(socket, unbounded, handler);
    // Reached only when the service started without throwing; until then the destructor still
    // closes the socket.
    socket = -1;
}

void Listener::stop()
{
    // Makes a repeated call harmless, such as the destructor's after an explicit stop().
    if (!service)
        return;
    httpModule().stop(service);
    service = nullptr;
}

} // namespace practice
