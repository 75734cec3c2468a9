#include "engine/audio/Mixer.h"
#include "engine/net/Http.h"

#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

bool isLoaded(const char* file)
{
    void* library = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

struct Late {
    const char* file;
    std::function<void()> firstUse;
};

} // namespace

// Every library that the program loads at its start slows the graphics driver's start, which looks its symbols up in
// all of them; these load only when they are first used.
TEST(LateLibraries, LoadOnlyWhenFirstUsed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Late lates[] = {
        {"libcurl.so.4", [] { EXPECT_EQ(http::hostOf("http://example.com/"), "example.com"); }},
        {"libSDL2_mixer-2.0.so.0", [] { EXPECT_NE(audio::mixerLibrary(), nullptr); }},
    };
    for (const Late& late : lates) {
        // A process of its own, which nothing has used the library in yet.
        EXPECT_EXIT(
            {
                if (isLoaded(late.file))
                    std::_Exit(1);
                late.firstUse();
                std::_Exit(isLoaded(late.file) && !testing::Test::HasFailure() ? 0 : 2);
            },
            testing::ExitedWithCode(0), "")
            << late.file;
    }
}
