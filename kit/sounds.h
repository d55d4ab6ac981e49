#pragma once

namespace kit {

// Sound files every screen shares.
inline constexpr const char* kClickSound = "other button.mp3";
inline constexpr const char* kSceneMusic = "Play area BG MUSIC.mp3";
inline constexpr const char* kMenuMusic = "BG_music.mp3";
inline constexpr const char* kFindSound = "Correct.mp3";
inline constexpr const char* kMissSound = "wrong answer.mp3";

// The click: "other button.mp3" once.
void playClick();

// Stops an effect a screen started and keeps the id of. Id 0 is what a screen holds for an effect
// it never started (a talk cut short before it began, a post-mortem loop the scene has none of):
// that stops nothing and asks the audio engine for nothing.
void stopStartedEffect(unsigned id);

}  // namespace kit
