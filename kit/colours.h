#pragma once

#include "platform/geometry/geometry.h"

namespace kit {

// The label colours every screen uses.
inline constexpr engine::Color3 kRed{255, 0, 0};
inline constexpr engine::Color3 kYellow{255, 255, 0};
inline constexpr engine::Color3 kWhite{255, 255, 255};
inline constexpr engine::Color3 kBlue{0, 0, 255};

}  // namespace kit
