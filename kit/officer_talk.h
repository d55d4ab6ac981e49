#pragma once

#include "kit/design_space.h"
#include "platform/geometry/geometry.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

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

// The officer of the talk and the talk's sound. The scene schedules the talk's start and the
// sound's stop; this part shows and animates the officer and plays and stops the sound.
class OfficerTalk {
 public:
  // The character sprite ("Char_1.png", hidden, (670, 620), z 12).
  void buildCharacter(engine::Node& layer, const DesignSpace& space);
  // The officer appears and talks through the frames.
  void appear();
  // The talk sound, looping until stopSound().
  void startSound();
  void stopSound();
  void hideCharacter();

  const engine::Sprite* character() const { return character_; }
  unsigned soundId() const { return soundId_; }

 private:
  engine::Sprite* character_ = nullptr;
  unsigned soundId_ = 0;
};

}  // namespace kit
