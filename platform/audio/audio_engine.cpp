/*
 * Keeps the state of music and effects and passes on to the device the calls that change it.
 * Requests to play, stop, pause, resume or set a volume are recorded before the state is
 * consulted, so the trace also holds those that leave the sound as it was. active_ and files_ hold
 * the same ids and must change together, as playEffect, forget and stopAllEffects do. The call
 * list grows until clearCalls empties it.
 */
#include "platform/audio/audio_engine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {

namespace {

// Effect ids are unique for the whole process, so an id kept from an earlier context can never stop
// an effect of a later one.
std::atomic<unsigned> lastEffectId{0};

unsigned nextEffectId() {
  // The atomic increment yields the new value in one step, so two threads cannot draw the same
  // number from it.
  unsigned id = ++lastEffectId;
  while (id == 0) id = ++lastEffectId;  // after wrap-around 0 stays reserved for "no effect"
  return id;
}

float clampVolume(float volume) {
  return std::clamp(volume, 0.0f, 1.0f);
}

std::string volumeText(float volume) {
  char text[16];
  // One decimal is for the trace only: 0.71 and 0.74 both print as 0.7, while the AudioCall keeps
  // the full value. snprintf cuts longer text to fit the buffer.
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(volume));
  return text;
}

}  // namespace

AudioCall makeAudioCall(AudioCall::Kind kind, std::string file, bool loop, unsigned id,
                        float volume) {
  // Fields a kind does not use stay at their defaults, so two calls of the same kind and arguments
  // compare equal.
  AudioCall call{};
  call.kind = kind;
  call.file = std::move(file);
  call.loop = loop;
  call.id = id;
  call.volume = volume;
  return call;
}

std::string formatAudioCall(const AudioCall& call) {
  const std::string mode = call.loop ? "loop" : "once";
  const std::string quoted = "\"" + call.file + "\"";
  switch (call.kind) {
    case AudioCall::Kind::MusicPlay:
      return "audio music-play " + quoted + " " + mode;
    case AudioCall::Kind::MusicStop:
      return "audio music-stop";
    case AudioCall::Kind::MusicPause:
      return "audio music-pause";
    case AudioCall::Kind::MusicResume:
      return "audio music-resume";
    case AudioCall::Kind::MusicVolume:
      return "audio music-volume " + volumeText(call.volume);
    case AudioCall::Kind::EffectPlay:
      return "audio effect-play " + quoted + " " + mode + " id=" + std::to_string(call.id);
    case AudioCall::Kind::EffectStop:
      return "audio effect-stop id=" + std::to_string(call.id);
    case AudioCall::Kind::EffectStopAll:
      return "audio effect-stop-all";
    case AudioCall::Kind::EffectsVolume:
      return "audio effects-volume " + volumeText(call.volume);
  }
  return "audio ?";
}

// A null device is replaced by the silent one, so the other methods can use device_ without a
// check.
AudioEngine::AudioEngine(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

void AudioEngine::record(AudioCall call) {
  calls_.push_back(call);
  // The observer runs before state and device change, so the getters still show the old values.
  // Its reference points into calls_ and lasts only until the list grows or is cleared; an
  // observer must copy what it keeps.
  if (observer_) observer_(calls_.back());
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  record(makeAudioCall(AudioCall::Kind::MusicPlay, file, loop));
  musicFile_ = file;
  musicPlaying_ = true;
  musicPaused_ = false;
  device_->playMusic(file, loop);  // the same track again starts over
}

void AudioEngine::stopBackgroundMusic() {
  record(makeAudioCall(AudioCall::Kind::MusicStop));
  if (!musicPlaying_) return;
  // musicFile_ is left alone, so backgroundMusic() still names the last track after a stop.
  musicPlaying_ = false;
  musicPaused_ = false;
  device_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
  record(makeAudioCall(AudioCall::Kind::MusicPause));
  // With no music playing, a pause leaves no mark: a track started later plays at once.
  if (!musicPlaying_ || musicPaused_) return;
  musicPaused_ = true;
  device_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  record(makeAudioCall(AudioCall::Kind::MusicResume));
  if (!musicPlaying_ || !musicPaused_) return;
  musicPaused_ = false;
  device_->resumeMusic();
}

void AudioEngine::changeVolume(AudioCall::Kind kind, float volume, float& current,
                               void (AudioDevice::*apply)(float)) {
  // Clamping comes first so that the trace, the comparison and the device see the same value: 1.5
  // is recorded as 1, and goes no further if the volume is already 1.
  volume = clampVolume(volume);
  record(makeAudioCall(kind, {}, false, 0, volume));
  // Both volumes start at 1, so setting 1 at first never reaches the device; a device therefore
  // has to start at full volume by itself.
  if (volume == current) return;
  current = volume;
  ((*device_).*apply)(volume);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  changeVolume(AudioCall::Kind::MusicVolume, volume, musicVolume_, &AudioDevice::setMusicVolume);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
  const unsigned id = nextEffectId();
  record(makeAudioCall(AudioCall::Kind::EffectPlay, file, loop, id));
  // The id is registered before the device starts, so a device that reports the end from within
  // playEffect finds it. The other way round, the finished id would stay active.
  active_.insert(id);
  files_.emplace(id, file);
  device_->playEffect(id, file, loop);
  return id;
}

void AudioEngine::stopEffect(unsigned id) {
  record(makeAudioCall(AudioCall::Kind::EffectStop, {}, false, id));
  // forget tells whether the effect was still playing, so a second stop, or one after the effect
  // has ended, is recorded but not forwarded.
  if (!forget(id)) return;
  device_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
  record(makeAudioCall(AudioCall::Kind::EffectStopAll));
  if (active_.empty()) return;
  active_.clear();
  files_.clear();
  device_->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
  changeVolume(AudioCall::Kind::EffectsVolume, volume, effectsVolume_,
               &AudioDevice::setEffectsVolume);
}

std::optional<std::string> AudioEngine::effectFile(unsigned id) const {
  auto found = files_.find(id);
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

// This comes from the device side, so it is neither recorded nor sent back. A report that arrives
// after a stop finds no entry and changes nothing.
void AudioEngine::effectFinished(unsigned id) {
  forget(id);
}

bool AudioEngine::forget(unsigned id) {
  // Only playing effects are kept, so a long session does not pile up names.
  files_.erase(id);
  return active_.erase(id) > 0;
}

}  // namespace engine
