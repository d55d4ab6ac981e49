/*
 * Implements the small search scene that the kit tests run on. Options shared by all probe scenes
 * are read while a scene is constructed and initialised, so they must be set first. Each touch
 * then goes through the zero overlay, the buttons and the play band before the objects are judged,
 * and a find is recorded in foundMarks, which the hint order reads back.
 */
#include "tests/kit/probe_scene.h"

#include <string>

#include "app/game_state.h"
#include "kit/touch_capture.h"

namespace kit_test {

ProbeOptions& probeOptions() {
  static ProbeOptions options;
  return options;
}

ProbeFamily::ProbeFamily() : Case_Scene(probeOptions().config) {}

engine::Point ProbeFamily::objectPoint(int index) {
  // Index 7 gives column 7 % 5 = 2 and the second row, so the point is (510, 450).
  return {150.0f + 180.0f * static_cast<float>(index % 5), index < 5 ? 220.0f : 450.0f};
}

bool ProbeFamily::init() {
  if (!Layer::init() || probeOptions().failInit) return false;
  const ProbeOptions& options = probeOptions();
  app::gameState().score = 0;
  setTouchEnabled(true);
  readDesignSpace();
  startSceneMusic();
  if (options.withShutter) openShutter(options.shutterTimes);
  if (options.withBanners) showBanners();
  for (int i = 0; i < kProbeObjects; ++i) {
    objects[static_cast<std::size_t>(i)] =
        addDesignSprite("Real_Obj_7_" + std::to_string(i + 1) + ".png", objectPoint(i));
  }
  hintCount = app::gameState().HINTS;
  buildHud();
  startClock();
  showHintCount();
  buildSoundToggle();
  buildParkedWrongPanel();
  if (options.withTalk) {
    buildTalkCharacter();
    startOfficerTalk();
  }
  return true;
}

void ProbeFamily::touchesBegan(const engine::TouchSet& touches) {
  touchPoint = kit::captureTouch(touches);
  const int score = app::gameState().score;
  // This must come before judging: a find from 0 hides the overlay again, while a miss leaves it
  // up.
  if (score == 0 || score == -10) showZeroOverlay();
  if (hud.hintButton() && hud.hintButton()->boundingBox().contains(touchPoint)) getHint();
  if (hud.pauseButton() && hud.pauseButton()->boundingBox().contains(touchPoint)) runPauseStep();
  if (!inPlayBand(touchPoint)) return;
  bool hit = false;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // There is no break, so one tap on overlapping objects finds and scores each of them.
    if (foundMarks[i] != 0 || !objects[i]->boundingBox().contains(touchPoint)) continue;
    objects[i]->setScale(0);
    foundMarks[i] = kit::kFoundMark;
    isScore();
    hit = true;
  }
  if (!hit) {
    negativeScore();
    Bg_Touch_method();
  }
}

std::vector<kit::HintEntry> ProbeFamily::hintOrder() const {
  std::vector<kit::HintEntry> order;
  // The list is built anew on each call, so it carries the current marks.
  for (std::size_t i = 0; i < objects.size(); ++i) order.push_back({objects[i], foundMarks[i]});
  return order;
}

}  // namespace kit_test
