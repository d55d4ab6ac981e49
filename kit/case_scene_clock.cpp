// The 1 s clock with the time limit, and the wrong panel.
#include "app/ad_hook.h"
#include "kit/case_scene.h"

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
  const bool limitReached = clock.tick(config_.timeLimitSeconds);
  hud.showClock(clock.seconds());
  if (limitReached) rong_panal();
}

void Case_Scene::buildParkedWrongPanel() {
  wrongPanel.buildParked(*this, designSpace(), config_.family,
                         [this](engine::MenuItem* s) { restartgame(s); });
}

void Case_Scene::rong_panal() {
  if (config_.adHookInWrongPanel) callAdHook();
  // The wrong menu keeps taking taps on its own: its button is the one control left.
  setTouchEnabled(false);
  wrongPanel.show(designSpace());
}
