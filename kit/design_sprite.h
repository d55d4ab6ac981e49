#pragma once

#include <string>

#include "kit/design_space.h"
#include "platform/engine/menu.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace kit {

// Adds a picture drawn for the design space: placed at a design point and scaled by the design
// scale on each axis. Nodes that keep their proportions or zoom in set their own scale afterwards.
engine::Sprite* addDesignSprite(engine::Node& parent, const DesignSpace& space,
                                const std::string& picture, engine::Point design, int z = 0);

// A button whose one picture serves as normal and selected image, placed and scaled the same way.
std::unique_ptr<engine::MenuItem> makeDesignItem(const DesignSpace& space,
                                                 const std::string& picture, engine::Point design,
                                                 engine::MenuCallback callback);

}  // namespace kit
