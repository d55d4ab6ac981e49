#pragma once

#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace kit {

// The second scenes' one-part officer talk: 58 numbered pictures of 0.2 s each while "alphabet.mp3"
// loops; the sound is stopped 12 s after the talk began.
inline constexpr int kTalkFrameCount = 58;
inline constexpr float kTalkFrameSeconds = 0.2f;
inline constexpr float kTalkStartDelaySeconds = 0.2f;
inline constexpr float kTalkSoundSeconds = 12.0f;
inline constexpr const char* kTalkSound = "alphabet.mp3";
inline constexpr const char* kTalkFirstFrame = "Char_1.png";
inline constexpr engine::Point kTalkCharacterPoint{670, 620};
inline constexpr int kTalkCharacterZ = 12;

// "Char_1.png" .. "Char_58.png" in play order.
std::vector<std::string> talkFramePictures();

}  // namespace kit
