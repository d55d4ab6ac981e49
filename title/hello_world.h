#pragma once

#include <memory>

#include "platform/engine/layer.h"
#include "platform/engine/scene.h"

// The title screen: intro, sound toggle, Play (to the case map) and More.
class HelloWorld : public engine::Layer {
 public:
  static std::unique_ptr<HelloWorld> create();
  static std::unique_ptr<engine::Scene> scene();

  bool init() override;
};
