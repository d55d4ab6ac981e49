#pragma once

#include <string>

#include "kit/design_space.h"
#include "kit/frame_log.h"
#include "platform/engine/layer.h"
#include "platform/engine/sprite.h"
#include "platform/engine/touch.h"

namespace kit {

// The frame every screen shares: the design space it is laid out in, the last touch point, and
// touch moved and ended, which only capture the point (ended also logs it). The title, the case map
// and Case_Scene derive from it.
class ScreenLayer : public engine::Layer {
 public:
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;

  // Reads the window size into winSize and the design scale into scaleX/scaleY, and logs them in
  // the screen's dialect. Call before placing any node.
  void readDesignSpace();

  DesignSpace designSpace() const;
  engine::Point at(float designX, float designY) const {
    return designSpace().at(designX, designY);
  }
  engine::Point at(engine::Point design) const { return designSpace().at(design); }
  float meanScale() const { return designSpace().meanScale(); }
  // A sprite at a design point, scaled by (scaleX, scaleY), added at z.
  engine::Sprite* addDesignSprite(const std::string& picture, engine::Point design, int z = 0);

  engine::Point touchPoint;
  engine::Size winSize;
  float scaleX = 1;
  float scaleY = 1;

 protected:
  explicit ScreenLayer(FrameLog log) : log_(log) {}

 private:
  FrameLog log_;
};

}  // namespace kit
