/*
 * Records what music, effects and volumes have been asked for and, while a device is open, passes
 * the requests on to the sound library. Everything lives in one Mixer object: the record, the
 * library's functions and the sounds decoded so far, which are kept until reset(). Requests made
 * before openDevice() only change the record; opening then applies the volumes and starts the
 * recorded music, but does not replay the effects.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;
constexpr std::size_t kEffectsRemembered = 256;
// To playChannel this means the first free channel, to volume it means all of them.
constexpr int kAnyChannel = -1;

/// A sound exists only once the library is loaded.
struct Free {
    // Asks mixerLibrary() rather than mixer().library, because reset() assigns the members in
    // order and the latter is already null when the caches are emptied.
    void operator()(Mix_Music* music) const { mixerLibrary()->freeMusic(music); }
    void operator()(Mix_Chunk* effect) const { mixerLibrary()->freeEffect(effect); }
};

/// By path. A corrupt file is kept as null, so that it is reported once.
template <class Sound>
using Cache = std::map<std::string, std::unique_ptr<Sound, Free>>;

struct Mixer {
    State state;
    /// Set while the device is open.
    const MixerLibrary* library = nullptr;
    bool open = false;
    Cache<Mix_Music> tracks;
    Cache<Mix_Chunk> effects;
};

Mixer& mixer()
{
    static auto& instance = *new Mixer;
    return instance;
}

/// Null when it cannot be played. The file is looked up even with no device, so that a missing one is noticed.
template <class Sound>
Sound* load(Cache<Sound>& cache, std::string_view path, Sound* (*MixerLibrary::*decode)(const char*))
{
    const auto file = files::find(path);
    if (!file || !mixer().open)
        return nullptr;
    // Reached only with an open device, so a request made without one leaves no null entry that
    // would keep the path silent later.
    const auto [entry, isNew] = cache.try_emplace(std::string(path));
    if (isNew) {
        entry->second.reset((mixer().library->*decode)(file->c_str()));
        if (!entry->second)
            warn("%s is not a playable sound", entry->first.c_str());
    }
    return entry->second.get();
}

void applyVolumes()
{
    if (!mixer().open)
        return;
    // A volume of 0.5 becomes 64, as MIX_MAX_VOLUME is 128.
    const auto level = [](float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); };
    mixer().library->volumeMusic(level(state().musicVolume));
    mixer().library->volume(kAnyChannel, level(state().effectsVolume));
}

} // namespace

// `path` must not be a view of state().music, which stopMusic() clears before it is read.
void playMusic(std::string_view path, bool loop)
{
    stopMusic();
    mixer().state.music = path;
    mixer().state.musicLoops = loop;
    // -1 repeats the track without end, 1 plays it once.
    if (Mix_Music* track = load(mixer().tracks, path, &MixerLibrary::loadMusic))
        mixer().library->playMusic(track, loop ? -1 : 1);
}

void stopMusic()
{
    // Ends a pause too, so that the next track does not begin with musicPaused still set.
    resumeMusic();
    mixer().state.music.clear();
    if (mixer().open)
        mixer().library->haltMusic();
}

void pauseMusic()
{
    mixer().state.musicPaused = true;
    if (mixer().open)
        mixer().library->pauseMusic();
}

void resumeMusic()
{
    if (std::exchange(mixer().state.musicPaused, false) && mixer().open)
        mixer().library->resumeMusic();
}

void playEffect(std::string_view path)
{
    std::vector<std::string>& played = mixer().state.effects;
    // At 256 entries the oldest makes room. The path is recorded even if the file turns out to be
    // missing or unplayable.
    if (played.size() == kEffectsRemembered)
        played.erase(played.begin());
    played.emplace_back(path);
    if (Mix_Chunk* effect = load(mixer().effects, path, &MixerLibrary::loadEffect))
        mixer().library->playChannel(kAnyChannel, effect, 0);
}

void setMusicVolume(float volume)
{
    mixer().state.musicVolume = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

void setEffectsVolume(float volume)
{
    mixer().state.effectsVolume = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

const State& state()
{
    return mixer().state;
}

void openDevice()
{
    if (mixer().open)
        return;
    const MixerLibrary* library = mixerLibrary();
    if (!library)
        return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("No sound: %s", SDL_GetError());
        return;
    }
    if (library->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        log("No sound: %s", SDL_GetError());
        // Undoes the initialisation above; as `open` stays false, a later call tries again from
        // the beginning.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Both must be set before the calls below, since applyVolumes() and load() do nothing useful
    // while `open` is false.
    mixer().library = library;
    mixer().open = true;
    // Comes before the volumes, which are set only on channels that exist.
    library->allocateChannels(kEffectChannels);
    applyVolumes();
    // A copy, because playMusic() clears the recorded path and the pause flag while it runs; the
    // pause is therefore put back afterwards.
    if (const State asked = state(); !asked.music.empty()) {
        playMusic(asked.music, asked.musicLoops);
        if (asked.musicPaused)
            pauseMusic();
    }
}

void reset()
{
    // Kept aside because the next line clears it. That line also frees the sounds, which has to
    // happen while the audio is still open. Null means that no device was opened, so there is only
    // the state to forget.
    const MixerLibrary* library = mixer().library;
    mixer() = {};
    if (!library)
        return;
    library->closeAudio();
    library->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine::audio
