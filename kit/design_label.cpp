/*
 * Creates scaled, coloured labels and attaches them to a parent node. The design-point version
 * converts its position and then relies on the window-point version for everything else.
 */
#include "kit/design_label.h"

namespace kit {

engine::Label* addScaledLabel(engine::Node& parent, const DesignSpace& space,
                              const std::string& text, const std::string& font, float size,
                              engine::Color3 colour, engine::Point windowPoint, int z) {
  auto label = engine::Label::create(text, font, size);
  label->setScaleX(space.scaleX);
  label->setScaleY(space.scaleY);
  label->setColor(colour);
  label->setPosition(windowPoint);
  // The parent takes ownership, so the returned pointer is valid only as long as the label stays
  // alive there.
  return parent.addChild(std::move(label), z);
}

engine::Label* addDesignLabel(engine::Node& parent, const DesignSpace& space,
                              const std::string& text, const std::string& font, float size,
                              engine::Color3 colour, engine::Point design, int z) {
  // Position is converted just once, here: at scale 2, design (100, 50) becomes window (200, 100).
  return addScaledLabel(parent, space, text, font, size, colour, space.at(design), z);
}

}  // namespace kit
