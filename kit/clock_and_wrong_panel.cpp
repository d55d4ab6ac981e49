// The 1 s clock with the time limit, and the wrong panel.
#include <cstdint>

#include "app/ad_hook.h"
#include "kit/case_scene.h"
#include "kit/number_text.h"
#include "platform/engine/context.h"

namespace {

constexpr int kWrongPanelZ = 100;
constexpr int kWrongMenuZ = 1000;
constexpr float kClockSeconds = 1.0f;

}  // namespace

void Case_Scene::startClock() {
  schedule(&Case_Scene::timer, kClockSeconds);
}

void Case_Scene::stopClock() {
  unschedule(&Case_Scene::timer);
}

void Case_Scene::timer(float /*dt*/) {
  if (elapsedSeconds < INT32_MAX) ++elapsedSeconds;
  if (timerLabel) timerLabel->setString(kit::clockText(elapsedSeconds));
  // Only the exact second counts: the limit fires once, the clock counts on afterwards.
  if (config_.timeLimitSeconds > 0 && elapsedSeconds == config_.timeLimitSeconds) rong_panal();
}

void Case_Scene::buildParkedWrongPanel() {
  const engine::Point park = at(kit::kParkPoint);
  auto addParked = [this, park](const char* picture) {
    auto sprite = engine::Sprite::create(picture);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    sprite->setPosition(park);
    return addChild(std::move(sprite), kWrongPanelZ);
  };
  wrongBackdrop = addParked("Wrong_Bg.png");
  wrongPanel = addParked("Wrong_Panal.png");
  wrongCaption = addParked("Wrong_Type.png");
  if (config_.family == kit::SceneFamily::Verdict) {
    // The third scenes hit-test this button in their own touch handler.
    wrongButtonSprite = addParked("Wrong_Button.png");
    return;
  }
  auto item = engine::MenuItem::create("Wrong_Button.png", "Wrong_Button.png",
                                       [this](engine::MenuItem* s) { restartgame(s); });
  item->setScale(scaleX);
  auto menu = engine::Menu::create();
  menu->setPosition(park);
  wrongButton = menu->addItem(std::move(item));
  wrongMenu = addChild(std::move(menu), kWrongMenuZ);
}

void Case_Scene::rong_panal() {
  if (config_.adHookInWrongPanel) callAdHook();
  // The wrong menu keeps taking taps on its own: its button is the one control left.
  setTouchEnabled(false);
  const engine::Point centre = at(512, 384);
  for (engine::Sprite* sprite : {wrongBackdrop, wrongPanel, wrongCaption}) {
    if (sprite) sprite->setPosition(centre);
  }
  if (wrongMenu) wrongMenu->setPosition(at(512, 300));
}
