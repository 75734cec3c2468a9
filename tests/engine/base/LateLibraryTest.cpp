#include "engine/audio/Mixer.h"
#include "engine/net/Http.h"

#include <cstdint>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#ifdef THREAD_STORAGE_LIBRARY
#include <sanitizer/lsan_interface.h>
#endif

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

#ifdef THREAD_STORAGE_LIBRARY
// The C library allocates a late library's thread storage at its first use in a thread. Wherever the allocator puts
// it, the leak checker must still be able to scan the threads; it crashed on a block that starts 16 bytes into a page.
TEST(LateLibraries, ThreadStorageWhereverItIsAllocatedLeavesTheLeakCheckerWorking)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            void* library = dlopen(THREAD_STORAGE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
            using Storage = std::uintptr_t();
            auto* storage = library ? reinterpret_cast<Storage*>(dlsym(library, "threadStorage")) : nullptr;
            if (!storage)
                std::_Exit(2);
            // Blocks of the storage's size until the allocator's next one starts 16 bytes into a page.
            constexpr std::uintptr_t kPage = 4096;
            constexpr std::size_t kSize = 24;
            constexpr std::uintptr_t kStride = 48; // the size with the allocator's header, rounded to its class
            std::vector<std::unique_ptr<char[]>> filler;
            filler.reserve(kPage);
            do
                filler.push_back(std::make_unique<char[]>(kSize));
            while (filler.size() < kPage &&
                   reinterpret_cast<std::uintptr_t>(filler.back().get()) % kPage != 16 + kPage - kStride);
            if (storage() % kPage != 16)
                std::_Exit(3);
            std::_Exit(__lsan_do_recoverable_leak_check() == 0 ? 0 : 4);
        },
        testing::ExitedWithCode(0), "");
}
#endif
