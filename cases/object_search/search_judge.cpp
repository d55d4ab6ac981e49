/*
 * Turns one touch into finds, a miss or a win. A touch passes the zero rule and the two buttons,
 * and only inside the play band goes on to the chain blocks. These play the sprite actions, record
 * finds in the chain model and raise the hit mark, which then decides whether a miss is charged.
 * Everything beyond that goes out through the hooks.
 */
#include "cases/object_search/search_judge.h"

#include "platform/engine/actions.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"
#include "platform/log/log.h"

namespace search {

namespace {
constexpr float kIconSeconds = 0.8f;
constexpr float kPopStepSeconds = 0.3f;
constexpr float kPopScale = 1.3f;
}  // namespace

void SearchJudge::judge(engine::Point touch) {
  // Tested before this touch is scored, so a miss that brings the score to zero shows the overlay
  // at the next touch.
  if (zeroRuleHolds()) hooks_.showZeroOverlay();

  // Neither button ends the touch; if it also lies in the play band, it is still judged for finds.
  if (board_.hintButton && board_.hintButton->boundingBox().contains(touch)) {
    if (rules_.clickBeforeHint) hooks_.playClick();
    hooks_.hintPressed();
  }
  if (board_.pauseButton && board_.pauseButton->boundingBox().contains(touch)) {
    hooks_.pausePressed();
  }
  if (!board_.space.inPlayBand(touch)) return;

  // First-tier blocks run first, so a touch that opens a slot also starts its follow-up icon
  // growing, and can find the follow-up object if that lies under the same point.
  for (int slot = 0; slot < kSlots; ++slot) firstTierBlock(slot, touch);
  for (int slot = 0; slot < kSlots; ++slot) followUpBlock(slot, touch);

  // Two finds in one touch are both counted and rewarded, yet set the mark to the same 1. Clearing
  // it here readies it for the next touch.
  if (hitMark_ == 0) {
    hooks_.chargeMiss();
  } else {
    hitMark_ = 0;
  }
  engine::log("%s%d", rules_.rightCountLog.c_str(), chains_.rightCount());
  if (won()) {
    engine::log("you win");
    hooks_.searchWon();
  }
}

// The rules part at values such as -5, which holds for AtMostZero but not for ZeroOrMinusTen.
bool SearchJudge::zeroRuleHolds() const {
  switch (rules_.zeroRule) {
    case ZeroRule::ZeroOrMinusTen:
      return score_ == 0 || score_ == -10;
    case ZeroRule::AtMostZero:
      return score_ <= 0;
  }
  return false;
}

// A find pop is the only action an object runs, so a busy object is one already being found.
bool SearchJudge::findable(const engine::Node* object, engine::Point touch) const {
  return object && object->boundingBox().contains(touch) && object->numberOfRunningActions() == 0;
}

// Grows the object to 1.3 times its design scale and then shrinks it to nothing, 0.6 seconds in
// all. Afterwards its box has no area left, which keeps it from being found again once the action
// has ended.
void SearchJudge::playFindPop(engine::Node& object) const {
  object.runAction(
      engine::Sequence::of(engine::ScaleTo::create(kPopStepSeconds, kPopScale * board_.space.scaleX,
                                                   kPopScale * board_.space.scaleY),
                           engine::ScaleTo::create(kPopStepSeconds, 0.0f, 0.0f)));
}

void SearchJudge::firstTierBlock(int slot, engine::Point touch) {
  const ChainSprites& sprites = board_.slots[static_cast<unsigned>(slot)];
  if (!findable(sprites.firstObject, touch)) return;
  if (sprites.firstIcon) sprites.firstIcon->runAction(engine::ScaleTo::create(kIconSeconds, 0.0f));
  playFindPop(*sprites.firstObject);
  chains_.recordFirstTierFind(slot);
  hooks_.rewardFind();
  hitMark_ = 1;
}

void SearchJudge::followUpBlock(int slot, engine::Point touch) {
  if (!chains_.isUnlocked(slot)) return;
  const ChainSprites& sprites = board_.slots[static_cast<unsigned>(slot)];
  // While the slot is open every judged touch (re)starts the grow, so the icon reaches full size
  // 0.8 s after the latest one.
  if (sprites.followIcon)
    sprites.followIcon->runAction(engine::ScaleTo::create(kIconSeconds, 1.0f));
  if (!findable(sprites.followObject, touch)) return;
  // Started after the grow, so the shrink writes last and wins.
  if (sprites.followIcon)
    sprites.followIcon->runAction(engine::ScaleTo::create(kIconSeconds, 0.0f));
  playFindPop(*sprites.followObject);
  chains_.recordFollowUpFind(slot);
  hooks_.rewardFind();
  hitMark_ = 1;
}

// Asked after each touch in the play band, so with the count at ten, further touches call
// searchWon() again.
bool SearchJudge::won() const {
  switch (rules_.winRule) {
    case WinRule::RightCountIsTen:
      return chains_.rightCount() == kTargets;
    case WinRule::RightCountAboveNine:
      return chains_.rightCount() > kTargets - 1;
  }
  return false;
}

}  // namespace search
