#pragma once

#include "platform/engine/node.h"

namespace kit {

// One entry of a search's hint order: the target object and its found mark (0 = not found yet).
struct HintEntry {
  const engine::Node* object = nullptr;
  int foundMark = 0;
};

// The found mark a search sets on an object it found (any other non-zero value counts as found).
inline constexpr int kFoundMark = 123;

// The particle a hint puts on the object it points at.
inline constexpr int kHintParticleZ = 2;
inline constexpr const char* kHintParticleFile = "hideen_obj_hint_partical.plist";

}  // namespace kit
