#pragma once

#include <string>

#include "platform/geometry/geometry.h"

namespace engine {

class Label;

// What the director asks a drawing backend to do, in draw order, once per frame. Rectangles are in
// window points, GL orientation (origin bottom left); opacity is 0..1 and already includes the
// node's and its ancestors' share.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void beginFrame(Size window) = 0;
  virtual void drawPicture(const std::string& pictureName, const Rect& dest, float opacity) = 0;
  virtual void drawText(const Label& label, const Rect& dest, float opacity) = 0;
  // A round soft dot of one particle.
  virtual void drawDot(Point centre, float diameter, Color4 colour) = 0;
  // What is drawn from beginLayer to endLayer makes a picture of its own, on black as a frame
  // starts, that is then laid over what was drawn before at `opacity`. A cross-fade mixes two
  // finished scenes this way, so nothing that one scene hides shows through the other.
  virtual void beginLayer(float opacity) = 0;
  virtual void endLayer() = 0;
  virtual void endFrame() = 0;
};

}  // namespace engine
