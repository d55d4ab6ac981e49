/*
 * Appends one AudioCall to the shared log for each device call, in order of arrival, and plays
 * nothing. The log is shared, so a holder can still read it after the device is gone; it must not
 * be null, as the methods use it unchecked.
 */
#include "platform/headless/recording_audio_device.h"

namespace engine {

using Kind = AudioCall::Kind;

void RecordingAudioDevice::playMusic(const std::string& file, bool loop) {
  log_->push_back(makeAudioCall(Kind::MusicPlay, file, loop));
}
void RecordingAudioDevice::stopMusic() {
  log_->push_back(makeAudioCall(Kind::MusicStop));
}
void RecordingAudioDevice::pauseMusic() {
  log_->push_back(makeAudioCall(Kind::MusicPause));
}
void RecordingAudioDevice::resumeMusic() {
  log_->push_back(makeAudioCall(Kind::MusicResume));
}
void RecordingAudioDevice::setMusicVolume(float volume) {
  // The fillers hold the places of file, loop and id, so that the volume lands in its own.
  log_->push_back(makeAudioCall(Kind::MusicVolume, {}, false, 0, volume));
}
void RecordingAudioDevice::playEffect(unsigned id, const std::string& file, bool loop) {
  log_->push_back(makeAudioCall(Kind::EffectPlay, file, loop, id));
}
void RecordingAudioDevice::stopEffect(unsigned id) {
  log_->push_back(makeAudioCall(Kind::EffectStop, {}, false, id));
}
void RecordingAudioDevice::stopAllEffects() {
  log_->push_back(makeAudioCall(Kind::EffectStopAll));
}
void RecordingAudioDevice::setEffectsVolume(float volume) {
  log_->push_back(makeAudioCall(Kind::EffectsVolume, {}, false, 0, volume));
}

}  // namespace engine
