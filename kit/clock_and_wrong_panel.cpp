// The 1 s clock with the time limit, and the wrong panel.
#include <limits>

#include "app/ad_hook.h"
#include "kit/case_scene.h"
#include "kit/number_text.h"
#include "kit/wrong_panel_layout.h"
#include "platform/engine/context.h"

namespace {

constexpr float kClockSeconds = 1.0f;

}  // namespace

void Case_Scene::startClock() {
  schedule(&Case_Scene::timer, kClockSeconds);
}

void Case_Scene::stopClock() {
  unschedule(&Case_Scene::timer);
}

void Case_Scene::timer(float /*dt*/) {
  // A clock left running for decades stops at the top instead of wrapping to a negative time.
  if (elapsedSeconds < std::numeric_limits<int>::max()) ++elapsedSeconds;
  if (timerLabel) timerLabel->setString(kit::clockText(elapsedSeconds));
  // Only the exact second counts: the limit fires once, the clock counts on afterwards.
  if (config_.timeLimitSeconds > 0 && elapsedSeconds == config_.timeLimitSeconds) rong_panal();
}

void Case_Scene::buildParkedWrongPanel() {
  auto addParked = [this](const char* picture) {
    return addDesignSprite(picture, kit::kParkPoint, kit::kWrongPanelZ);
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
  menu->setPosition(at(kit::kParkPoint));
  wrongButton = menu->addItem(std::move(item));
  wrongMenu = addChild(std::move(menu), kit::kWrongMenuZ);
}

void Case_Scene::rong_panal() {
  if (config_.adHookInWrongPanel) callAdHook();
  // The wrong menu keeps taking taps on its own: its button is the one control left.
  setTouchEnabled(false);
  for (engine::Sprite* sprite : {wrongBackdrop, wrongPanel, wrongCaption}) {
    if (sprite) sprite->setPosition(at(kit::kWrongPanelShown));
  }
  if (wrongMenu) wrongMenu->setPosition(at(kit::kWrongButtonShown));
}
