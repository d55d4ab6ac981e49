#pragma once

#include "platform/engine/menu.h"

namespace kit {

// Which volumes a screen sets from `sound`: the case scenes leave the background music alone, the
// title and the map set both.
enum class SoundReach { EffectsOnly, EffectsAndMusic };

// Full volume while `sound` is 1, silence otherwise.
void applySoundSetting(SoundReach reach);

// Shows a sound toggle's picture: new sprites of it as the selected image first, then the normal.
void showTogglePicture(engine::MenuItem& item, const char* picture);

}  // namespace kit
