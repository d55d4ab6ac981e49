#pragma once

#include <memory>

#include "kit/screen_factory.h"
#include "kit/screen_layer.h"
#include "kit/shutter.h"
#include "platform/engine/menu.h"
#include "platform/engine/sprite.h"
#include "platform/engine/touch.h"

// The title screen: the intro slides in, Play closes the shutter and leads to the case map, More
// asks the host for the "more" link. Its sound toggle also mutes the background music, unlike the
// case scenes'.
class HelloWorld : public kit::ScreenFactory<HelloWorld, kit::ScreenLayer, "HelloWorld"> {
 public:
  HelloWorld();

  bool init() override;
  void touchesBegan(const engine::TouchSet& touches) override;
  void backKeyPressed() override;

  void SoundOnOff(engine::MenuItem* sender);
  void Actions_1(float dt);
  void Actions_2(float dt);
  void Actions_3(float dt);
  void SutterEffects(float dt);
  void GoTo(float dt);

 private:
  engine::Sprite* leftOfficer_ = nullptr;
  engine::Sprite* rightOfficer_ = nullptr;
  engine::Sprite* upperTitle_ = nullptr;
  engine::Sprite* lowerTitle_ = nullptr;
  engine::Sprite* play_ = nullptr;
  engine::Sprite* more_ = nullptr;
  kit::ShutterPanels shutter_;
  engine::MenuItem* soundItem_ = nullptr;
};
