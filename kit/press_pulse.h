#pragma once

#include <memory>

#include "platform/engine/actions.h"

namespace kit {

// The pulse a pressed button or case icon gives: up to 1.2 times `scale` and back, 0.2 s each.
// It ends at the uniform `scale`, so a sprite stretched to a wide window keeps equal axes after it.
std::unique_ptr<engine::Action> pressPulse(float scale);

}  // namespace kit
