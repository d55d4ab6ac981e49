#pragma once

#include "platform/engine/menu.h"

namespace kit {

// Which volumes a screen sets from `sound`: the case scenes leave the background music alone, the
// title and the map set both.
enum class SoundReach { EffectsOnly, EffectsAndMusic };

// A screen's sound toggle: the volumes it reaches and its pictures for sound on and off.
struct SoundToggleLook {
  SoundReach reach;
  const char* onPicture;
  const char* offPicture;
};

// Full volume while `sound` is 1, silence otherwise.
void applySoundSetting(SoundReach reach);

// Sets the volumes from `sound` and shows the matching picture on the toggle, when there is one:
// new sprites of it as the selected image first, then the normal.
void showSoundSetting(const SoundToggleLook& look, engine::MenuItem* toggle);

// A tap on the toggle: flips `sound`, then shows the new setting.
void flipSound(const SoundToggleLook& look, engine::MenuItem* toggle);

}  // namespace kit
