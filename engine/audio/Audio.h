// Music and sound effects, by resource path. Without an audio device, or with a bad file, there is silence.
#pragma once

#include <string_view>

namespace engine::audio {

void playMusic(std::string_view path, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
void playEffect(std::string_view path);

/// 0 to 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);

} // namespace engine::audio
