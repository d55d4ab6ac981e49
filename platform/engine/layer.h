#pragma once

#include <memory>

#include "platform/engine/node.h"
#include "platform/engine/touch.h"

namespace engine {

// A screen's layer: places its children from its own origin and can take touches and the Back key.
// Switching touch off stops new touches only; a touch whose began was delivered still gets
// moved/ended.
class Layer : public Node {
 public:
  Layer();

  // Creation step of a screen. Subclasses call Layer::init() first and return false if it fails.
  virtual bool init();

  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
  bool isBackKeyEnabled() const { return backKeyEnabled_; }

  virtual void touchesBegan(const TouchSet& touches);
  virtual void touchesMoved(const TouchSet& touches);
  virtual void touchesEnded(const TouchSet& touches);
  // Reached only when the Back key is enabled.
  virtual void backKeyPressed();

  std::string kind() const override { return "layer"; }

 private:
  bool touchEnabled_ = false;
  bool backKeyEnabled_ = false;
};

}  // namespace engine
