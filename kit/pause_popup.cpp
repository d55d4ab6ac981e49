// The pause step and the pause popup with its three buttons.
#include "app/ad_hook.h"
#include "app/screen_links.h"
#include "kit/case_scene.h"
#include "kit/design_sprite.h"
#include "kit/node_list.h"
#include "kit/press_pulse.h"
#include "kit/sounds.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"

namespace {

constexpr float kRestartFadeSeconds = 1.0f;
constexpr float kHomeFadeSeconds = 0.5f;

}  // namespace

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

void Case_Scene::buildPausePopup(const PausePopupZ& z) {
  auto backdrop = engine::Sprite::create("Tra_Bg.png");
  backdrop->setScaleX(scaleX);
  backdrop->setScaleY(scaleY);
  backdrop->setPosition(designSpace().windowCentre());
  pauseBackdrop = addChild(std::move(backdrop), z.backdrop);
  pausePanel = addDesignSprite("Pause_Panal.png", kit::kDesignCentre, z.panel);
  pauseTitle = addDesignSprite("Pause_Title.png", {512, 545}, z.title);

  auto makeItem = [this](const char* picture, engine::Point design, engine::MenuCallback callback) {
    return kit::makeDesignItem(designSpace(), picture, design, std::move(callback));
  };
  auto menu = engine::Menu::create();
  menu->setPosition(0, 0);
  resumeItem = menu->addItem(makeItem("Pause_Resume.png", {512, 440},
                                      [this](engine::MenuItem* s) { clickedResumePopup(s); }));
  restartItem = menu->addItem(
      makeItem("Pause_Restart.png", {512, 340}, [this](engine::MenuItem* s) { restartgame(s); }));
  homeItem = menu->addItem(
      makeItem("Pause_Home.png", {512, 240}, [this](engine::MenuItem* s) { clickedHomePopup(s); }));
  pauseMenu = addChild(std::move(menu), z.menu);
}

void Case_Scene::clickedResumePopup(engine::MenuItem* /*sender*/) {
  engine::log("clicked Resume popup");
  if (config_.clicks.resume) kit::playClick();
  pausePopupUp_ = false;
  engine::context().director().resume();
  // The popup's nodes stay in the layer; scale 0 takes them out of sight and out of play.
  for (engine::Node* node : kit::nodeList(pauseMenu, pauseBackdrop, pauseTitle, pausePanel)) {
    if (node) node->setScale(0);
  }
  setTouchEnabled(true);
}

void Case_Scene::restartgame(engine::MenuItem* /*sender*/) {
  if (config_.clicks.restart) kit::playClick();
  engine::log("game is restart");
  // Resumed first so that the cross-fade runs.
  pausePopupUp_ = false;
  engine::Director& director = engine::context().director();
  director.resume();
  director.replaceSceneWithFade(makeSameScene(), kRestartFadeSeconds);
}

void Case_Scene::clickedHomePopup(engine::MenuItem* /*sender*/) {
  pausePopupUp_ = false;
  engine::Director& director = engine::context().director();
  director.resume();
  if (config_.clicks.home) kit::playClick();
  engine::log("home pop up clicked");
  if (homeItem) homeItem->runAction(kit::pressPulse(meanScale()));
  director.replaceSceneWithFade(makeCaseMapScene(), kHomeFadeSeconds);
}
