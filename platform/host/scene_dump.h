#pragma once

#include <string>

#include "platform/geometry/geometry.h"

namespace engine {

class Scene;

// The running scene's tree, one node a line indented by depth (two blanks a level): kind, picture
// or text in double quotes, position in design units, scale, z, visible, opacity and running
// actions.
std::string dumpScene(const Scene& scene, Size window);

}  // namespace engine
