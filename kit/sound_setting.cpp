/*
 * Carries the shared `sound` flag to the audio volumes and the toggle's picture. flipSound()
 * changes the flag, then showSoundSetting() applies it through applySoundSetting().
 */
#include "kit/sound_setting.h"

#include "app/game_state.h"
#include "platform/engine/context.h"
#include "platform/log/log.h"

namespace kit {

void applySoundSetting(SoundReach reach) {
  const float volume = app::gameState().sound == 1 ? 1.0f : 0.0f;
  engine::AudioEngine& audio = engine::context().audio();
  audio.setEffectsVolume(volume);
  // With EffectsOnly the music keeps its last volume.
  if (reach == SoundReach::EffectsAndMusic) audio.setBackgroundMusicVolume(volume);
}

void showSoundSetting(const SoundToggleLook& look, engine::MenuItem* toggle) {
  applySoundSetting(look.reach);
  // Checked after the volumes are set, so a screen without a toggle still gets them.
  if (!toggle) return;
  const char* picture = app::gameState().sound == 1 ? look.onPicture : look.offPicture;
  toggle->setSelectedImage(engine::Sprite::create(picture));
  toggle->setNormalImage(engine::Sprite::create(picture));
}

void flipSound(const SoundToggleLook& look, engine::MenuItem* toggle) {
  app::GameState& state = app::gameState();
  engine::log("SoundOnOff");
  // Any value but 1 counts as off and flips to 1.
  state.sound = state.sound == 1 ? 0 : 1;
  showSoundSetting(look, toggle);
}

}  // namespace kit
