// The case close: the second Next button, the case unlock, the score count-up with its star tiers,
// hint bonus and reward ladder, and the fade back to the case map.

#include "app/ad_hook.h"
#include "app/game_state.h"
#include "app/screen_links.h"
#include "cases/verdict/case_progress.h"
#include "cases/verdict/verdict_scene.h"
#include "kit/node_list.h"
#include "kit/number_text.h"
#include "kit/sounds.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"
#include "platform/log/log.h"

namespace {

constexpr float kCountUpInterval = 0.1f;
constexpr float kStarDelaySeconds = 0.5f;

const verdict::StarTier* tierAt(int count) {
  for (const verdict::StarTier& tier : verdict::kStarTiers) {
    if (tier.count == count) return &tier;
  }
  return nullptr;
}

// Absolute scales: the pop ends at scale 1, not the design scale.
std::unique_ptr<engine::Action> starPop() {
  return engine::Sequence::of(engine::ScaleTo::create(0.5f, 2.5f),
                              engine::ScaleTo::create(0.2f, 0.5f),
                              engine::ScaleTo::create(0.2f, 1.0f));
}

std::unique_ptr<engine::Action> rewardPop() {
  return engine::Sequence::of(engine::ScaleTo::create(0.5f, 2.5f),
                              engine::ScaleTo::create(0.2f, 1.0f));
}

}  // namespace

void VerdictScene::closeCase() {
  if (table_.adHooks) callAdHook();
  kit::playClick();
  verdict::unlockAfterCase(table_.caseNumber);
  if (table_.secondClickAfterUnlock) kit::playClick();
  Scorbord();
  schedule(&VerdictScene::mapview, table_.mapDelaySeconds);
  hideHud();
  parkNextAndPause();
}

void VerdictScene::parkNextAndPause() {
  // Hit tests ignore visibility, and touch stays on until the first star: hidden only, a second
  // tap would close the case again or pause over the board.
  const engine::Point park = designSpace().park();
  for (engine::Node* node : kit::nodeList(lineUp_.firstNext, lineUp_.secondNext)) {
    if (node) node->setPosition(park);
  }
  hud.parkPauseButton(designSpace());
}

void VerdictScene::hideHud() {
  hud.hide();
  for (engine::Node* node : kit::nodeList(lineUp_.firstNext, lineUp_.secondNext)) {
    if (node) node->setVisible(false);
  }
}

void VerdictScene::Scorbord() {
  if (board_.shareMenu) board_.shareMenu->setVisible(true);
  board_.board->setVisible(true);
  board_.finalScore->setVisible(true);
  // A score of 0 or less never meets the counter, which would count on past every tier and hand
  // out all five stars, their hints and rewards for nothing: the board shows the score as it is,
  // and takes no taps, as it would from its first star on.
  if (app::gameState().score <= 0) {
    setTouchEnabled(false);
    return;
  }
  schedule(&VerdictScene::call_update, kCountUpInterval);
}

void VerdictScene::call_update(float /*dt*/) {
  ++counter_;
  board_.finalScore->setString(kit::numberText(counter_));
  engine::log("update==========%d", counter_);
  app::GameState& state = app::gameState();
  if (const verdict::StarTier* tier = tierAt(counter_)) {
    state.star = tier->star;
    verdict::addHintBonus(*tier);
    schedule(&VerdictScene::Star_effect, kStarDelaySeconds);
  }
  if (state.score == counter_) unschedule(&VerdictScene::call_update);
}

void VerdictScene::Star_effect(float /*dt*/) {
  unschedule(&VerdictScene::Star_effect);
  // No tap may interrupt the board from its first star on.
  setTouchEnabled(false);
  const std::int32_t star = app::gameState().star;
  if (star < 1 || star > static_cast<int>(board_.stars.size())) return;
  engine::Sprite* shown = board_.stars[static_cast<std::size_t>(star - 1)];
  shown->setVisible(true);
  shown->runAction(starPop());
  if (star == 3) {
    board_.reward2->setVisible(true);
    board_.reward2->runAction(rewardPop());
    verdict::runStar3Reward(table_);
  } else if (star == 5) {
    board_.reward2->setVisible(false);
    board_.reward3->setVisible(true);
    board_.reward3->runAction(rewardPop());
    verdict::runStar5Reward(table_);
  }
}

void VerdictScene::mapview(float /*dt*/) {
  unschedule(&VerdictScene::mapview);
  engine::context().director().replaceSceneWithFade(makeCaseMapScene(), table_.mapFadeSeconds);
}

void VerdictScene::Share_call(engine::MenuItem* /*sender*/) {
  engine::log("Share btn calll....................................");
}
