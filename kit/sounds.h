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

}  // namespace kit
