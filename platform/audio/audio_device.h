#pragma once

#include <string>

namespace engine {

// Where sound actually goes: a mixer on the desktop, nothing in headless runs. The audio engine
// only forwards calls that change something, with ids it has already assigned.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual void playEffect(unsigned id, const std::string& file, bool loop) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

class NullAudioDevice : public AudioDevice {
 public:
  void playMusic(const std::string&, bool) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void setMusicVolume(float) override {}
  void playEffect(unsigned, const std::string&, bool) override {}
  void stopEffect(unsigned) override {}
  void stopAllEffects() override {}
  void setEffectsVolume(float) override {}
};

}  // namespace engine
