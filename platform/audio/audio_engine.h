#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

namespace engine {

// One call the game made, as the trace prints it.
struct AudioCall {
  enum class Kind {
    MusicPlay,
    MusicStop,
    MusicPause,
    MusicResume,
    MusicVolume,
    EffectPlay,
    EffectStop,
    EffectStopAll,
    EffectsVolume
  };
  Kind kind;
  std::string file;  // MusicPlay, EffectPlay
  bool loop = false;
  unsigned id = 0;   // EffectPlay, EffectStop
  float volume = 0;  // MusicVolume, EffectsVolume
  friend bool operator==(const AudioCall&, const AudioCall&) = default;
};

// A call with the fields its kind uses.
AudioCall makeAudioCall(AudioCall::Kind kind, std::string file = {}, bool loop = false,
                        unsigned id = 0, float volume = 0);

// Trace text of a call, e.g. `audio effect-play "Correct.mp3" once id=17`.
std::string formatAudioCall(const AudioCall& call);

// Background music and sound effects. Every call is recorded (for traces and tests); the device
// gets only what changes the sound. Effect ids are unique for the process, never 0 and never
// reused.
class AudioEngine {
 public:
  explicit AudioEngine(std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>());

  // Music: play restarts when the same track plays; resume has no effect unless paused.
  void playBackgroundMusic(const std::string& file, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void setBackgroundMusicVolume(float volume);  // 0..1, applied at once
  float backgroundMusicVolume() const { return musicVolume_; }
  bool isBackgroundMusicPlaying() const { return musicPlaying_ && !musicPaused_; }
  const std::string& backgroundMusic() const { return musicFile_; }

  // Effects: an unknown, finished or 0 id is ignored by stopEffect.
  unsigned playEffect(const std::string& file, bool loop = false);
  void stopEffect(unsigned id);
  void stopAllEffects();
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  // Effects that are playing (looped ones until stopped).
  const std::set<unsigned>& activeEffects() const { return active_; }
  // The file of a playing effect.
  std::optional<std::string> effectFile(unsigned id) const;
  // A backend reports a one-shot effect that has played out.
  void effectFinished(unsigned id);

  const std::vector<AudioCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  void setCallObserver(std::function<void(const AudioCall&)> observer) {
    observer_ = std::move(observer);
  }

 private:
  void record(AudioCall call);
  // Records the call; a volume that differs from `current` becomes current and reaches the device.
  void changeVolume(AudioCall::Kind kind, float volume, float& current,
                    void (AudioDevice::*apply)(float));
  bool forget(unsigned id);  // false when the id was not playing

  std::unique_ptr<AudioDevice> device_;
  std::string musicFile_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  std::set<unsigned> active_;
  std::map<unsigned, std::string> files_;  // of the active effects
  std::vector<AudioCall> calls_;
  std::function<void(const AudioCall&)> observer_;
};

}  // namespace engine
