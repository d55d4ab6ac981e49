// Find reward, miss penalty, score floats and the zero overlay.
#include "app/game_state.h"
#include "kit/case_scene.h"
#include "kit/colours.h"
#include "kit/design_label.h"
#include "kit/sounds.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"

namespace {

constexpr int kFindPoints = 10;
constexpr int kMissPoints = 5;
constexpr int kWrongPanelScore = -10;
// The score float rises 50 design units in 0.5 s, always in this font whatever the HUD's.
constexpr const char* kFloatFont = "SnowForSanta";
constexpr float kFloatFontSize = 30;
constexpr float kFloatRise = 50;
constexpr float kFloatSeconds = 0.5f;

}  // namespace

void Case_Scene::isScore() {
  app::GameState& state = app::gameState();
  state.score = saturatingAdd(state.score, kFindPoints);
  hud.hideZeroOverlay();
  engine::context().audio().playEffect(kit::kFindSound);
  showScoreFloat("+10", kit::kYellow);
  hud.showScore(state.score);
  engine::log("%d", state.score);
}

void Case_Scene::negativeScore() {
  app::GameState& state = app::gameState();
  state.score = saturatingAdd(state.score, -kMissPoints);
  // A miss under the zero overlay changes only the hidden label: the player still reads "0".
  hud.showScore(state.score);
  engine::log("=====%d", state.score);
  engine::context().audio().playEffect(kit::kMissSound);
  if (state.score == kWrongPanelScore) rong_panal();
}

void Case_Scene::Bg_Touch_method() {
  showScoreFloat("-5", kit::kRed);
}

void Case_Scene::showZeroOverlay() {
  hud.showZeroOverlay();
  app::gameState().score = 0;
}

void Case_Scene::showScoreFloat(const char* text, engine::Color3 colour) {
  engine::Label* label = kit::addScaledLabel(*this, designSpace(), text, kFloatFont, kFloatFontSize,
                                             colour, touchPoint);
  const engine::Point top{touchPoint.x, touchPoint.y + kFloatRise * scaleY};
  label->runAction(
      engine::Sequence::of(engine::MoveTo::create(kFloatSeconds, top), engine::FadeOut::create(0)));
}
