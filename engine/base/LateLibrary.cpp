#include "engine/base/LateLibrary.h"

#include "engine/base/Log.h"

#include <dlfcn.h>

namespace engine {

LateLibrary::LateLibrary(Files files, std::string what) : what(std::move(what))
{
#ifdef __ANDROID__
    const char* file = files.onPhone;
#else
    const char* file = files.onDesktop;
#endif
    // Never closed: what it starts, threads and handlers among them, lives as long as the process.
    handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        problem = dlerror();
}

void* LateLibrary::lookUp(const char* name)
{
    void* found = dlsym(handle, name);
    if (!found)
        problem = what + " has no " + name;
    return found;
}

bool LateLibrary::fail(const std::string& why)
{
    problem = what + ": " + why;
    return false;
}

void LateLibrary::logProblem() const
{
    log("Without %s: %s", what.c_str(), problem.c_str());
}

} // namespace engine
