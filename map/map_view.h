#pragma once

#include <memory>

#include "platform/engine/layer.h"
#include "platform/engine/scene.h"

// The case map: twelve case icons, rewards, progress and the briefing before a case.
class Map_View : public engine::Layer {
 public:
  static std::unique_ptr<Map_View> create();
  static std::unique_ptr<engine::Scene> scene();

  bool init() override;
};
