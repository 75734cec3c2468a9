// The sound library, loaded when the device first opens. With the decoders behind it, it is more libraries than the
// rest of the program together, and loading them at the start would hold up the first frame.
#pragma once

#include <SDL_mixer.h>

namespace engine::audio {

/// The library's functions that the sound module calls.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&Mix_LoadWAV) loadEffect = nullptr;
    decltype(&Mix_FreeChunk) freeEffect = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
};

/// Loads the library the first time. Null, with the reason logged, when it or one of its functions is missing.
const MixerLibrary* mixerLibrary();

} // namespace engine::audio
