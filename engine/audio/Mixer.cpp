#include "engine/audio/Mixer.h"

#include "engine/base/Log.h"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace engine::audio {
namespace {

#ifdef __ANDROID__
// The libraries that a phone's app carries have no version in their names.
constexpr char kFileName[] = "libSDL2_mixer.so";
#else
constexpr char kFileName[] = "libSDL2_mixer-2.0.so.0";
#endif

/// Either the library or why there is none.
struct Loaded {
    std::optional<MixerLibrary> library;
    std::string problem;
};

template <class Function>
bool find(void* library, const char* name, Function*& function, std::string& problem)
{
    function = reinterpret_cast<Function*>(dlsym(library, name));
    if (!function)
        problem = std::string("the sound library has no ") + name;
    return function != nullptr;
}

Loaded load()
{
    // Never closed: the decoders it loads keep threads and handlers of their own.
    void* library = dlopen(kFileName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {std::nullopt, dlerror()};
    Loaded loaded;
    MixerLibrary mixer;
    const auto find = [&](const char* name, auto& function) {
        return audio::find(library, name, function, loaded.problem);
    };
    const bool whole = find("Mix_OpenAudio", mixer.openAudio) && find("Mix_CloseAudio", mixer.closeAudio) &&
                       find("Mix_Quit", mixer.quit) && find("Mix_AllocateChannels", mixer.allocateChannels) &&
                       find("Mix_Volume", mixer.volume) && find("Mix_VolumeMusic", mixer.volumeMusic) &&
                       find("Mix_LoadMUS", mixer.loadMusic) && find("Mix_FreeMusic", mixer.freeMusic) &&
                       find("Mix_PlayMusic", mixer.playMusic) && find("Mix_HaltMusic", mixer.haltMusic) &&
                       find("Mix_PauseMusic", mixer.pauseMusic) && find("Mix_ResumeMusic", mixer.resumeMusic) &&
                       find("Mix_LoadWAV", mixer.loadEffect) && find("Mix_FreeChunk", mixer.freeEffect) &&
                       find("Mix_PlayChannel", mixer.playChannel);
    if (whole)
        loaded.library = mixer;
    return loaded;
}

} // namespace

const MixerLibrary* mixerLibrary()
{
    static const Loaded loaded = [] {
        Loaded library = load();
        if (!library.library)
            log("No sound: %s", library.problem.c_str());
        return library;
    }();
    return loaded.library ? &*loaded.library : nullptr;
}

} // namespace engine::audio
