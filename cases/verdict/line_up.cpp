// The third scene's touch handlers: the fixed order of its tests, the suspect line-up, the two
// arrests and the pause step.

#include <algorithm>
#include <functional>

#include "app/ad_hook.h"
#include "app/game_state.h"
#include "app/screen_links.h"
#include "app/settings_keys.h"
#include "cases/verdict/verdict_scene.h"
#include "kit/sounds.h"
#include "kit/touch_capture.h"
#include "platform/engine/actions.h"
#include "platform/engine/context.h"

namespace {

constexpr float kSuspectMoveSeconds = 0.5f;

}  // namespace

bool VerdictScene::hit(const engine::Node* node) const {
  return node && node->boundingBox().contains(touchPoint);
}

void VerdictScene::touchesBegan(const engine::TouchSet& touches) {
  touchPoint = kit::captureTouch(touches);
  // Every test runs on every touch, in this order; several can fire on one.
  if (hit(wrongPanel.buttonSprite())) retry();
  if (hit(lineUp_.secondNext)) closeCase();
  for (std::size_t i = 0; i < lineUp_.clues.size(); ++i) {
    if (hit(lineUp_.clues[i])) tickClue(i);
  }
  game().afterClues();
  placeArrestButtons();
  if (hit(lineUp_.rightArrest)) arrest(verdict::Side::Right);
  if (hit(lineUp_.leftArrest)) arrest(verdict::Side::Left);
  if (hit(lineUp_.firstNext)) openLineUp();
  if (hit(hud.pauseButton())) runPauseStep();
  if (inPlayBand(touchPoint)) game().lastInTouch();
}

void VerdictScene::touchesMoved(const engine::TouchSet& touches) {
  Case_Scene::touchesMoved(touches);
  game().touchMoved();
}

void VerdictScene::touchesEnded(const engine::TouchSet& touches) {
  // Capture and log like every case scene; the drag mini-games then judge the drop or the solve.
  Case_Scene::touchesEnded(touches);
  game().touchEnded();
}

std::unique_ptr<engine::Scene> VerdictScene::makeRetryScene() const {
  if (table_.retry == verdict::Retry::SameScene) return makeSameScene();
  return makeSecondScene(table_.caseNumber);
}

void VerdictScene::retry() {
  if (table_.adHooks) callAdHook();
  kit::playClick();
  engine::context().director().replaceSceneWithFade(makeRetryScene(), verdict::kRetryFadeSeconds);
}

void VerdictScene::tickClue(std::size_t index) {
  kit::playClick();
  lineUp_.ticks[index]->setVisible(true);
  cluesTicked_[index] = true;
}

void VerdictScene::placeArrestButtons() {
  // The line-up ends with its first arrest: the buttons stay parked, so a later tap where they
  // stood cannot arrest again over the jail, the wrong panel or the score board.
  if (arrestMade_) return;
  if (!std::ranges::all_of(cluesTicked_, std::identity{})) return;
  lineUp_.leftArrest->setPosition(at(verdict::kLeftArrestPoint));
  lineUp_.rightArrest->setPosition(at(verdict::kRightArrestPoint));
}

void VerdictScene::arrest(verdict::Side side) {
  if (arrestMade_) return;
  arrestMade_ = true;
  if (side == table_.culprit) {
    correctArrest(side);
  } else {
    wrongArrest(side);
  }
}

void VerdictScene::correctArrest(verdict::Side side) {
  if (std::int32_t* completion = app::gameState().completionFlag(table_.completionCase)) {
    *completion = 1;
  }
  engine::SettingsStore& store = engine::context().store();
  store.setInt(settings_keys::kGetHints, 1);
  store.flush();
  if (table_.clickOnCorrectArrest) kit::playClick();

  takeSuspect(side, table_.moveOnCorrectArrest);
  wrongPanel.shrink();
  lineUp_.secondNext->setPosition(at(verdict::kNextPoint));
  lineUp_.firstNext->setPosition(designSpace().park());
  lineUp_.firstNext->setVisible(false);
  clearLineUp();
  if (lineUp_.beltIcon) lineUp_.beltIcon->setVisible(false);
  lineUp_.jail->setVisible(true);
}

void VerdictScene::wrongArrest(verdict::Side side) {
  if (table_.clickOnWrongArrest) kit::playClick();
  wrongPanel.show(designSpace());

  takeSuspect(side, true);
  if (lineUp_.beltIcon) lineUp_.beltIcon->setScale(0);
  if (table_.wrongArrestParksFirstNext) lineUp_.firstNext->setPosition(designSpace().park());
  clearLineUp();
  lineUp_.jail->setVisible(true);
}

void VerdictScene::takeSuspect(verdict::Side side, bool glide) {
  const bool left = side == verdict::Side::Left;
  engine::Sprite* arrested = left ? lineUp_.leftSuspect : lineUp_.rightSuspect;
  engine::Sprite* other = left ? lineUp_.rightSuspect : lineUp_.leftSuspect;
  // The arrested suspect comes to the centre at its own height.
  const float y = left ? verdict::kLeftSuspectPoint.y : verdict::kRightSuspectPoint.y;
  if (glide) {
    arrested->runAction(engine::MoveTo::create(kSuspectMoveSeconds, at(verdict::kCentreX, y)));
  } else {
    arrested->setPosition(at(verdict::kCentreX, y));
  }
  other->setScale(0);
  other->setPosition(designSpace().park());
}

void VerdictScene::clearLineUp() {
  const engine::Point park = designSpace().park();
  for (engine::Sprite* button : {lineUp_.leftArrest, lineUp_.rightArrest}) {
    button->setPosition(park);
    button->setVisible(false);
  }
  for (engine::Sprite* clue : lineUp_.clues) {
    clue->setPosition(park);
    clue->setVisible(false);
  }
  for (engine::Sprite* tick : lineUp_.ticks) tick->setPosition(park);
}

void VerdictScene::openLineUp() {
  lineUpOpened_ = true;
  if (table_.firstNextHidesAndClicks) {
    lineUp_.firstNext->setVisible(false);
    kit::playClick();
  }
  stageBackground_->setPosition(designSpace().park());
  game().parkForLineUp();
  lineUp_.background->setVisible(true);
  lineUp_.leftSuspect->setVisible(true);
  lineUp_.rightSuspect->setVisible(true);
  if (lineUp_.beltIcon) lineUp_.beltIcon->setVisible(true);
  for (std::size_t i = 0; i < lineUp_.clues.size(); ++i) {
    lineUp_.clues[i]->setPosition(at(verdict::kCluePoints[i]));
  }
}

void VerdictScene::beforePausePopup() {
  wrongPanel.shrinkPictures();
}
