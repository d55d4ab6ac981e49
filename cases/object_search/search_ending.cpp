// The end of a search: the evidence popup after the tenth find, the investigation screen and the
// way on to the next scene.

#include "app/ad_hook.h"
#include "cases/object_search/search_scene.h"
#include "kit/sounds.h"
#include "platform/engine/context.h"
#include "platform/log/log.h"

namespace {

constexpr const char* kPostmortemSound = "postmortem.mp3";
constexpr float kNextButtonDelaySeconds = 5.0f;

}  // namespace

void SearchScene::searchWon() {
  if (table_.winDelaySeconds > 0) {
    // Taps in the last second ask again; the popup still opens once (levelCompletedOnce_).
    scheduleOnce(&SearchScene::levelCompleted, table_.winDelaySeconds);
  } else {
    // The float is there to fit scheduleOnce(); its value is not used.
    levelCompleted(0);
  }
}

void SearchScene::levelCompleted(float) {
  if (!levelCompletedOnce_.claim()) return;
  if (table_.adHookOnEvidence) callAdHook();
  // From here no touch reaches the judge. During a win delay, touches are still taken and the
  // clock still runs.
  setTouchEnabled(false);
  if (table_.clickOnEvidence) kit::playClick();
  search::EvidenceLayout layout;
  layout.pictureA = std::string(table_.evidenceA);
  layout.pictureB = std::string(table_.evidenceB);
  layout.pictureScale = table_.evidenceScale;
  layout.pictureBScale = table_.evidenceBScale;
  layout.inertItem = std::string(table_.inertItem);
  layout.activeItem = std::string(table_.activeItem);
  evidence_ = search::buildEvidencePopup(*this, layout, designSpace(), [this] { leaveEvidence(); });
  parkBottomBar();
  stopClock();
}

void SearchScene::parkBottomBar() {
  hud.parkBottomBar(designSpace());
}

// The investigation is an extra stop on the way: without it the active item leads straight to the
// next scene.
void SearchScene::leaveEvidence() {
  if (table_.investigationScreen) {
    Investigat_Body();
  } else {
    Restart_Invest();
  }
}

void SearchScene::Investigat_Body() {
  if (!investigatBodyOnce_.claim()) return;
  setTouchEnabled(false);
  auto& audio = engine::context().audio();
  // The scene music stops before the postmortem loop starts, so that the two do not play over each
  // other.
  if (table_.postmortemLoop) stopSceneMusic();
  kit::playClick();
  // The effect repeats until stopped, so its id is kept for Restart_Invest().
  if (table_.postmortemLoop) postmortemId_ = audio.playEffect(kPostmortemSound, true);
  evidence_.shrinkAway();
  search::InvestigationLayout layout;
  layout.casePicture = std::string(table_.casePicture);
  layout.casePictureScale = table_.casePictureScale;
  investigation_ = search::buildInvestigationScreen(*this, layout, designSpace());
  scheduleOnce(&SearchScene::Go_to_second, kNextButtonDelaySeconds);
}

void SearchScene::Go_to_second(float) {
  // Keeps a second call from adding another button and menu over the first.
  if (nextButton_) return;
  nextButton_ = search::addNextButton(*this, designSpace(), [this] { Restart_Invest(); });
}

// Reached from the popup's active item or from the Next button. leaveOnce_ lets one call through,
// so a second tap during the fade does not build and start another next scene.
void SearchScene::Restart_Invest() {
  if (!leaveOnce_.claim()) return;
  // Stops the loop that Investigat_Body() may have started, before the next scene comes in.
  kit::stopStartedEffect(postmortemId_);
  kit::playClick();
  engine::log("game is restart");
  auto& director = engine::context().director();
  director.resume();
  director.replaceSceneWithFade(nextScene_(), table_.nextFadeSeconds);
}
