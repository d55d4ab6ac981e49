#pragma once

#include "platform/geometry/geometry.h"

namespace kit {

// The second scenes' one-part officer talk: 58 numbered pictures of 0.2 s each while "alphabet.mp3"
// loops; the sound is stopped 12 s after the talk began.
inline constexpr int kTalkFrameCount = 58;
inline constexpr float kTalkFrameSeconds = 0.2f;
inline constexpr float kTalkStartDelaySeconds = 0.2f;
inline constexpr float kTalkSoundSeconds = 12.0f;
// The officer's talk sound, also under the case map's briefing.
inline constexpr const char* kTalkSound = "alphabet.mp3";
// The frames are "Char_1.png" to "Char_58.png".
inline constexpr const char* kTalkFramePrefix = "Char_";
inline constexpr engine::Point kTalkCharacterPoint{670, 620};
inline constexpr int kTalkCharacterZ = 12;

}  // namespace kit
