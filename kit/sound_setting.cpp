#include "kit/sound_setting.h"

#include "app/game_state.h"
#include "platform/engine/context.h"

namespace kit {

void applySoundSetting(SoundReach reach) {
  const float volume = sound == 1 ? 1.0f : 0.0f;
  engine::AudioEngine& audio = engine::context().audio();
  audio.setEffectsVolume(volume);
  if (reach == SoundReach::EffectsAndMusic) audio.setBackgroundMusicVolume(volume);
}

void showTogglePicture(engine::MenuItem& item, const char* picture) {
  item.setSelectedImage(engine::Sprite::create(picture));
  item.setNormalImage(engine::Sprite::create(picture));
}

}  // namespace kit
