#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/sdl/asset_lookup.h"
#include "platform/sdl/sdl_handles.h"

namespace engine::sdl {

// Sound through SDL_mixer: one music stream and effects on mixer channels, each effect id bound to
// the channel it plays on. One-shot effects that play out are reported through takeFinished(),
// which the host calls on the main thread once a frame (the mixer reports them on its own thread).
class MixerAudioDevice : public AudioDevice {
 public:
  // Opens the sound output; none, with the reason in *error, when the machine has no usable audio.
  // `lookup` maps a sound name to its file.
  static std::unique_ptr<MixerAudioDevice> open(FileLookup lookup, LogLine log, std::string* error);
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  void playEffect(unsigned id, const std::string& file, bool loop) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;

  // Ids of one-shot effects that have played out since the last call, in the order they ended.
  std::vector<unsigned> takeFinished();
  // Effects bound to a channel right now (looped ones and one-shots still sounding).
  int soundingEffects() const;
  // The mixer's volume (0..1) for a sounding effect, and for the music.
  std::optional<float> effectVolume(unsigned id) const;
  float musicVolume() const;

 private:
  MixerAudioDevice(FileLookup lookup, LogLine log);
  static void channelDone(int channel);
  void onChannelDone(int channel);
  Mix_Chunk* chunk(const std::string& file);
  int freeChannel();
  // The sound's file, if there is one.
  std::optional<std::filesystem::path> resolve(const std::string& file);
  void reportOnce(const std::string& file, const std::string& line);

  FileLookup lookup_;
  LogLine log_;
  MusicHandle music_;
  std::map<std::string, ChunkHandle> chunks_;
  std::set<std::string> reported_;
  int effectsVolume_;

  // Shared with the mixer's thread: which effect id each channel plays (0: none) and the ended ids.
  mutable std::mutex mutex_;
  std::vector<unsigned> channelEffect_;
  std::vector<unsigned> finished_;
};

}  // namespace engine::sdl
