#pragma once

#include "kit/design_space.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace kit {

// The two case title banners: shown at ten times their size, they shrink to design size in 0.5 s
// while flying off to the left and right in 0.7 s. They stay off screen afterwards.
inline constexpr float kBannerStartFactor = 10;
inline constexpr float kBannerShrinkSeconds = 0.5f;
inline constexpr float kBannerFlySeconds = 0.7f;
inline constexpr engine::Point kBanner1Start{510, 392};
inline constexpr engine::Point kBanner2Start{512, 384};
inline constexpr engine::Point kBanner1End{-512, 541};
inline constexpr engine::Point kBanner2End{1536, 464};
inline constexpr int kBanner1Z = 501;
inline constexpr int kBanner2Z = 500;

struct Banners {
  engine::Sprite* first = nullptr;   // "Label_1.png"
  engine::Sprite* second = nullptr;  // "Label_2.png"
};

// Builds both banners on `layer` and starts their shrink and flight.
Banners showCaseBanners(engine::Node& layer, const DesignSpace& space);

}  // namespace kit
