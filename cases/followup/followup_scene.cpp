#include "cases/followup/followup_scene.h"

#include "app/game_state.h"
#include "cases/followup/followup_search_table.h"

FollowupScene::FollowupScene(int caseNumber, SceneMaker thirdScene)
    : SearchScene(followup::followupSearchTable(caseNumber),
                  followup::followupRows(caseNumber).chains, thirdScene),
      data_(followup::followupCase(caseNumber)) {}

bool FollowupScene::init() {
  // The search is not built here: Case_Play builds it, so the clock counts only the search.
  if (!Case_Scene::init()) return false;
  resetMembers();
  setTouchEnabled(false);
  readDesignSpace();
  buildBriefing();
  // Stops whatever the scene before played (a reloaded copy's loop included) before its own loop.
  startSceneMusic();
  buildSoundToggle(false);
  buildParkedWrongPanel();
  return true;
}

void FollowupScene::resetMembers() {
  // Case 1 leaves the hit mark as it stands (it is 0 between judged touches anyway).
  app::GameState& state = app::gameState();
  const int hitMark = state.negativecount;
  resetSearchState();
  if (!data_.zeroHitMark) state.negativecount = hitMark;
  hintCount = state.HINTS;
}
