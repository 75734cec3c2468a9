/*
 * Fills the table of sound library functions by looking each one up by name at run time, so that
 * the program can start, and run silently, where the library is absent.
 */
#include "engine/audio/Mixer.h"

#include "engine/base/LateLibrary.h"

namespace engine::audio {
namespace {

// Stops at the first name that is not found, leaving the remaining pointers null, so the table may
// be used only when this returns true.
bool findAll(LateLibrary& library, MixerLibrary& mixer)
{
    return library.find("Mix_OpenAudio", mixer.openAudio) && library.find("Mix_CloseAudio", mixer.closeAudio) &&
           library.find("Mix_Quit", mixer.quit) && library.find("Mix_AllocateChannels", mixer.allocateChannels) &&
           library.find("Mix_Volume", mixer.volume) && library.find("Mix_VolumeMusic", mixer.volumeMusic) &&
           library.find("Mix_LoadMUS", mixer.loadMusic) && library.find("Mix_FreeMusic", mixer.freeMusic) &&
           library.find("Mix_PlayMusic", mixer.playMusic) && library.find("Mix_HaltMusic", mixer.haltMusic) &&
           library.find("Mix_PauseMusic", mixer.pauseMusic) && library.find("Mix_ResumeMusic", mixer.resumeMusic) &&
           library.find("Mix_LoadWAV", mixer.loadEffect) && library.find("Mix_FreeChunk", mixer.freeEffect) &&
           library.find("Mix_PlayChannel", mixer.playChannel);
}

} // namespace

const MixerLibrary* mixerLibrary()
{
    return LateLibrary::load({.onPhone = "libSDL2_mixer.so", .onDesktop = "libSDL2_mixer-2.0.so.0"},
                             "the sound library", findAll);
}

} // namespace engine::audio
