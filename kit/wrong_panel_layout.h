#pragma once

#include "kit/design_space.h"
#include "platform/geometry/geometry.h"

namespace kit {

// The wrong panel's layers and where it stands once shown (design units); it waits at the park
// point until then. The third scenes show it themselves, at the same points.
inline constexpr int kWrongPanelZ = 100;
inline constexpr int kWrongMenuZ = 1000;
inline constexpr engine::Point kWrongPanelShown = kDesignCentre;
inline constexpr engine::Point kWrongButtonShown{512, 300};

}  // namespace kit
