#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_engine.h"

namespace engine {

// An audio device that only remembers what reached it, so tests can tell what the audio engine
// forwarded from what it merely recorded. Keep the returned log; the device itself goes to the
// engine.
class RecordingAudioDevice : public AudioDevice {
 public:
  using Log = std::vector<AudioCall>;
  explicit RecordingAudioDevice(std::shared_ptr<Log> log = std::make_shared<Log>())
      : log_(std::move(log)) {}
  const std::shared_ptr<Log>& log() const { return log_; }

  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  void playEffect(unsigned id, const std::string& file, bool loop) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;

 private:
  std::shared_ptr<Log> log_;
};

}  // namespace engine
