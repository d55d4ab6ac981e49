// The case map's taps: case icons with the reward gate, case popups, and the progress label.
#include <initializer_list>

#include "app/game_state.h"
#include "app/settings_keys.h"
#include "kit/press_pulse.h"
#include "kit/sounds.h"
#include "kit/touch_capture.h"
#include "map/case_briefing_layout.h"
#include "map/map_layout.h"
#include "map/map_view.h"
#include "map/reward_gate.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"

namespace {

// A popup pops in through 0.3 to 0.6 of the mean scale; a tap on it presses it to 0.5 and back.
constexpr float kPopupStepSeconds = 0.2f;
constexpr float kPopupHalfwayScale = 0.3f;
constexpr float kPopupShownScale = 0.6f;
constexpr float kPopupPressedScale = 0.5f;
constexpr float kPopupPressSeconds = 0.1f;
constexpr float kPopupReleaseSeconds = 0.5f;

}  // namespace

void Map_View::touchesBegan(const engine::TouchSet& touches) {
  touchPoint = kit::captureTouch(touches);
  // Once a case is launching, a tap must not change the case or rebuild the briefing before it
  // starts.
  if (launching_) return;
  // Each icon and popup is its own test: one tap may select a case and open its popup at once.
  for (int n = 1; n <= kLastCase; ++n) {
    if (!caseIcon(n)->boundingBox().contains(touchPoint)) continue;
    if (n > 1 && caseIcon(n)->opacity() != map_layout::kLitOpacity) continue;
    iconTapped(n);
  }
  for (int n = 1; n <= kLastCase; ++n) {
    if (casePopup(n)->boundingBox().contains(touchPoint) && selectedCase == n) popupTapped(n);
  }
}

void Map_View::hideCaseParts(int n) {
  casePopup(n)->setZOrder(map_layout::kHiddenZ);
  rewardSpot(n)->setZOrder(map_layout::kHiddenZ);
  if (hasRewardGate(n)) notice(n)->setZOrder(map_layout::kHiddenZ);
}

void Map_View::hideAllPopups() {
  for (int n = 1; n <= kLastCase; ++n) hideCaseParts(n);
}

void Map_View::popIn(engine::Sprite* sprite) {
  sprite->runAction(engine::Sequence::of(
      engine::ScaleTo::create(kPopupStepSeconds, 0),
      engine::ScaleTo::create(kPopupStepSeconds, kPopupHalfwayScale * meanScale()),
      engine::ScaleTo::create(kPopupStepSeconds, kPopupShownScale * meanScale())));
}

void Map_View::showRewardSpot(int n) {
  rewardSpot(n)->setZOrder(map_layout::kShownRewardZ);
  rewardLabel_->setPosition(rewardSpot(n)->position());
}

void Map_View::popUpAtCaseSpot(engine::Sprite* sprite, int n) {
  sprite->setPosition(at(map_layout::spot(n).popup));
  sprite->setZOrder(map_layout::kShownPopupZ);
  popIn(sprite);
}

void Map_View::iconTapped(int n) {
  kit::playClick();
  caseIcon(n)->runAction(kit::pressPulse(meanScale()));
  hideAllPopups();
  // Cases without a gate always open; a gated case may pop its notice and then open over it.
  const app::GameState& state = app::gameState();
  const GateDecision gate = decideGate(n, state.getRewords_1, state.getRewords_2);
  if (gate.showNotice) popUpAtCaseSpot(notice(n), n);
  showRewardSpot(n);
  if (gate.openCase) {
    selectedCase = n;
    popUpAtCaseSpot(casePopup(n), n);
    if (hasRewardGate(n)) notice(n)->setZOrder(map_layout::kHiddenZ);
  }
  updateProgressLabel(n);
}

void Map_View::showProgress(int total, int n) {
  rewardLabel_->setString(progressText(total, n));
}

void Map_View::updateProgressLabel(int n) {
  auto& store = engine::context().store();
  app::GameState& state = app::gameState();
  if (n >= 2 && n <= 4 && state.Set_reword_1 == 0) showProgress(state.getRewords_1, n);
  // The map re-saves the copy the last score board advanced; the flush is left to the next real
  // save.
  struct RewardCopy {
    const std::int32_t& advanced;  // set by the last score board
    std::int32_t& total;
  };
  for (const RewardCopy& copy : {RewardCopy{state.Set_reword_1, state.getRewords_1},
                                 RewardCopy{state.Set_reword_2, state.getRewords_2}}) {
    if (copy.advanced != 1) continue;
    store.setInt(settings_keys::kGetRewords, copy.total);
    copy.total = store.getInt(settings_keys::kGetRewords);
    engine::log("getRewords=%d", copy.total);
    showProgress(copy.total, n);
  }
}

void Map_View::popupTapped(int n) {
  casePopup(n)->runAction(engine::Sequence::of(
      engine::ScaleTo::create(kPopupPressSeconds, kPopupPressedScale * meanScale()),
      engine::ScaleTo::create(kPopupReleaseSeconds, kPopupShownScale * meanScale())));
  // Both fall due in the same frame and run in this order: the briefing, then the talk.
  scheduleOnce(&Map_View::Crime_View, briefing_layout::kBriefingAfterPopupTap);
  scheduleOnce(&Map_View::Action_Text, briefing_layout::kBriefingAfterPopupTap);
}
