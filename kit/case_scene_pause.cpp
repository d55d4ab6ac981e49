// The pause step and the pause popup's three buttons.
#include "app/ad_hook.h"
#include "app/screen_links.h"
#include "kit/case_scene.h"
#include "kit/sounds.h"
#include "platform/engine/context.h"

namespace {

constexpr float kRestartFadeSeconds = 1.0f;
constexpr float kHomeFadeSeconds = 0.5f;

}  // namespace

// Order matters: beforePausePopup() lets a derived scene adjust its nodes before the popup is
// built.
void Case_Scene::runPauseStep() {
  if (config_.adHookOnPause) callAdHook();
  engine::context().director().pause();
  kit::playClick();
  beforePausePopup();
  buildPausePopup(config_.pauseZ);
  pausePopupUp_ = true;
  // Only the popup's menu takes taps now.
  setTouchEnabled(false);
}

// Hands back the running director so that a caller can go straight on to a scene change.
engine::Director& Case_Scene::leavePause() {
  pausePopupUp_ = false;
  engine::Director& director = engine::context().director();
  director.resume();
  return director;
}

void Case_Scene::buildPausePopup(const PausePopupZ& z) {
  pausePopup.build(*this, designSpace(), z,
                   {[this](engine::MenuItem* s) { clickedResumePopup(s); },
                    [this](engine::MenuItem* s) { restartgame(s); },
                    [this](engine::MenuItem* s) { clickedHomePopup(s); }});
}

void Case_Scene::clickedResumePopup(engine::MenuItem* /*sender*/) {
  engine::log("clicked Resume popup");
  if (config_.clicks.resume) kit::playClick();
  leavePause();
  pausePopup.shrink();
  // Undoes the touch switch-off of runPauseStep(). Restart and Home leave it off because they
  // replace the scene.
  setTouchEnabled(true);
}

// Also the callback of the wrong panel's button, so it must work without a pause popup: the flag
// is then already false and clearing it changes nothing.
void Case_Scene::restartgame(engine::MenuItem* /*sender*/) {
  if (config_.clicks.restart) kit::playClick();
  engine::log("game is restart");
  // Resumed first so that the cross-fade runs.
  leavePause().replaceSceneWithFade(makeSameScene(), kRestartFadeSeconds);
}

// The pause ends before the pulse and the fade are started, and the pulse plays on this scene
// while the next one fades in.
void Case_Scene::clickedHomePopup(engine::MenuItem* /*sender*/) {
  engine::Director& director = leavePause();
  if (config_.clicks.home) kit::playClick();
  engine::log("home pop up clicked");
  pausePopup.pulseHome(meanScale());
  director.replaceSceneWithFade(makeCaseMapScene(), kHomeFadeSeconds);
}
