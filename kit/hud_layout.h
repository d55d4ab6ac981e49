#pragma once

#include "platform/geometry/geometry.h"

namespace kit {

// HUD design points that the touch judges and tests share with the HUD's build.
inline constexpr engine::Point kScoreLabelPoint{970, 625};
inline constexpr engine::Point kHintButtonPoint{961, 64};
inline constexpr engine::Point kPauseButtonPoint{60, 63};
inline constexpr engine::Point kSoundMenuPoint{45, 625};
inline constexpr int kSoundMenuZ = 10;

}  // namespace kit
