#pragma once

#include <string>

#include "kit/design_space.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"

namespace kit {

// A label of the design space: scaled by the design scale on each axis, coloured, and added to
// `parent` at z, at a window point or at a design point.
engine::Label* addScaledLabel(engine::Node& parent, const DesignSpace& space,
                              const std::string& text, const std::string& font, float size,
                              engine::Color3 colour, engine::Point windowPoint, int z = 0);
engine::Label* addDesignLabel(engine::Node& parent, const DesignSpace& space,
                              const std::string& text, const std::string& font, float size,
                              engine::Color3 colour, engine::Point design, int z = 0);

}  // namespace kit
