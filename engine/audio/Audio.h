// Music and sound effects, by resource path. Without an audio device, or with a bad file, there is silence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

void playMusic(std::string_view path, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
void playEffect(std::string_view path);

/// 0 to 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);

/// What has been asked for, whether or not a device makes it heard.
struct State {
    std::string music; ///< empty when stopped
    bool musicLoops = false;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::vector<std::string> effects; ///< the latest few hundred, oldest first
};

const State& state();

// For the host.

/// Until this is called, and when it finds no device, nothing is heard. Music asked for before starts then.
void openDevice();
/// Closes the device and forgets the state.
void reset();

} // namespace engine::audio
