// The keys of the stored user settings that more than one class reads.
#pragma once

namespace setting {

inline constexpr char kMusic[] = "setting_bgMusic";
inline constexpr char kEffects[] = "setting_effectSound";
/// Despite the key, true means that skill movies are shown.
inline constexpr char kShowSkillMovies[] = "setting_skipSkillMovie";
inline constexpr char kReplaySpeed[] = "setting_replaySpeed";

} // namespace setting
