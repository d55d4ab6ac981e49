#pragma once

// Plays the real game the way a player does: the title's Play, the case map's icon, popup and
// briefing, and each case's three scenes, every tap aimed through the screens' own tables. After
// every step the running scene's name is noted, so a test can compare the path with the one the
// player should have taken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_state.h"
#include "cases/followup/followup_table.h"
#include "cases/verdict/verdict_scene.h"
#include "map/case_briefing_layout.h"
#include "map/map_layout.h"
#include "map/map_view.h"
#include "tests/cases/followup/followup_test_support.h"
#include "tests/cases/verdict/mini_game_solver.h"
#include "tests/cases/verdict/verdict_test_support.h"
#include "tests/game/tap_points.h"
#include "tests/game_support/scene_names.h"

namespace game_test {

// A little past each timed step, so the step has surely run.
inline constexpr double kSettle = 0.2;
// The title's buttons have risen 4.0 s after the start and 0.8 s into their move.
inline constexpr double kTitleButtonsInPlace = 4.8;
// Play closes the shutter 0.1 s later and the map replaces the title 2.0 s after that.
inline constexpr double kTitleToMap = 2.1;
// A case popup pops in over three steps of 0.2 s.
inline constexpr double kPopupPoppedIn = 0.6;
// The investigation screen shows its Next button 5 s after the evidence item.
inline constexpr double kInvestigationNextAfter = 5.0;
// The first scene's shutter and banners are out of the way after a second.
inline constexpr double kFirstSceneOpening = 1.0;
// The second scene's briefing is up and its talk started after two seconds.
inline constexpr double kSecondSceneBriefing = 2.0;
// The evidence popup of a second scene opens a moment after the tenth find.
inline constexpr double kSecondEvidencePopup = 0.5;

using game_support::firstSceneName;
using game_support::secondSceneName;
using game_support::thirdSceneName;

class GamePlayer : public verdict_test::SolvesMiniGames<followup_test::FollowupTest> {
 protected:
  // The running scene after each step, repeats left out.
  const std::vector<std::string>& path() const { return path_; }
  void noteScene() {
    const std::string name = runningName();
    if (path_.empty() || path_.back() != name) path_.push_back(name);
  }
  void wait(double seconds) {
    advance(seconds);
    noteScene();
  }
  void tapDesignPoint(engine::Point design) {
    tap(design);
    noteScene();
  }
  // Taps `target` where no box of `others` lies; fails when there is no such point.
  void tapOnly(const engine::Node& target, const std::vector<const engine::Node*>& others,
               const std::string& what) {
    const auto window = windowPointOnlyOn(target, others);
    ASSERT_TRUE(window.has_value()) << what << " has no point free of the boxes around it";
    const engine::Point scale{toWindow(1, 1).x - toWindow(0, 0).x,
                              toWindow(1, 1).y - toWindow(0, 0).y};
    tapDesignPoint({window->x / scale.x, window->y / scale.y});
  }

  // The start event, the intro, and Play (where More does not reach) to the case map.
  void startAndPlay() {
    ctx();
    watchSceneChanges();
    ASSERT_TRUE(start());
    frame();
    noteScene();
    ASSERT_EQ(runningName(), "HelloWorld");
    wait(kTitleButtonsInPlace + kSettle);
    engine::Sprite* play = find("Play.png");
    engine::Sprite* more = find("More.png");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(more, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOnly(*play, {more}, "Play"));
    wait(kTitleToMap + kSettle);
    ASSERT_EQ(runningName(), "Map_View");
  }

  // On the map: case N's icon, its popup, the briefing's Case_Play, and the launch.
  void openCase(int n) {
    Map_View* map = running<Map_View>();
    ASSERT_NE(map, nullptr) << "case " << n << " starts on " << runningName();
    // Every other icon and popup is tested on the same touch, so the tap keeps clear of them: the
    // centre of case 7's popup lies on case 6's icon, and a tap there picks case 6.
    std::vector<const engine::Node*> others;
    for (int other = 1; other <= kLastCase; ++other) {
      others.push_back(map->caseIcon(other));
      if (other != n) others.push_back(map->casePopup(other));
    }
    others.push_back(map->casePopup(n));
    ASSERT_NO_FATAL_FAILURE(tapOnly(*map->caseIcon(n), others, "case icon " + std::to_string(n)));
    ASSERT_EQ(map->selectedCase, n) << "the icon tap did not open case " << n;
    wait(kPopupPoppedIn + kSettle);
    others.pop_back();
    others.push_back(map->caseIcon(n));
    ASSERT_NO_FATAL_FAILURE(tapOnly(*map->casePopup(n), others, "case popup " + std::to_string(n)));
    wait(briefing_layout::kBriefingAfterPopupTap + kSettle);
    ASSERT_NE(findItem("Case_Play.png"), nullptr) << "no briefing for case " << n;
    tapDesignPoint(briefing_layout::kCasePlayButton);
    ASSERT_TRUE(map->isLaunching()) << "Case_Play did not launch case " << n;
    wait(briefing_layout::kLaunchAfter + kSettle);
    ASSERT_EQ(runningName(), firstSceneName(n));
  }

  // The ten finds, the evidence popup's active item and the investigation's Next.
  void playFirstScene(int n) {
    SearchScene* first = current();
    ASSERT_NE(first, nullptr);
    const search::SearchTable& table = first->table();
    wait(kFirstSceneOpening);
    findAllTargets();
    noteScene();
    ASSERT_EQ(first->rightCount(), 10) << "case " << n << ": not every target was found";
    wait(table.winDelaySeconds + kSettle);
    ASSERT_TRUE(first->evidencePopup().isBuilt()) << "case " << n << ": no evidence popup";
    tapDesignPoint(search_test::kActiveItem);
    wait(kInvestigationNextAfter + kSettle);
    ASSERT_NE(first->nextButton(), nullptr) << "case " << n << ": no Next on the investigation";
    tapDesignPoint(search_test::kNextButton);
    wait(table.nextFadeSeconds + kSettle);
    ASSERT_EQ(runningName(), secondSceneName(n));
  }

  // The briefing's Case_Play, the ten finds, the evidence item (and case 9's investigation).
  void playSecondScene(int n) {
    FollowupScene* second = followup();
    ASSERT_NE(second, nullptr);
    const followup::FollowupCase& table = followup::followupCase(n);
    wait(kSecondSceneBriefing);
    tapDesignPoint(followup_test::kCasePlayButton);
    ASSERT_TRUE(second->searchStarted()) << "case " << n << ": Case_Play did not start the search";
    findAllTargets();
    noteScene();
    ASSERT_EQ(second->rightCount(), 10) << "case " << n << ": not every target was found";
    wait(kSecondEvidencePopup + kSettle);
    ASSERT_TRUE(second->evidencePopup().isBuilt()) << "case " << n << ": no evidence popup";
    tapDesignPoint(followup_test::kActiveItem);
    if (table.wayOn == followup::WayOn::InvestigationFirst) {
      wait(kInvestigationNextAfter + kSettle);
      tapDesignPoint(followup_test::kNextButton);
    }
    wait(table.shared.nextFadeSeconds + kSettle);
    ASSERT_EQ(runningName(), thirdSceneName(n));
  }

  // The mini-game, the first Next, the clues and the correct arrest: the second Next waits.
  void reachSecondNext(int n) {
    VerdictScene* third = running<VerdictScene>();
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(solveMiniGame(*third)) << "case " << n << ": the mini-game was not solved";
    noteScene();
    tapDesignPoint(verdict::kNextPoint);
    for (engine::Point clue : verdict::kCluePoints) tapDesignPoint(clue);
    tapDesignPoint(verdict_test::arrestPoint(third->table().culprit));
    wait(0.6);  // the culprit walks to the centre before the second Next answers
  }

  // The second Next's tap, which shows the score board.
  void tapSecondNext(int n) {
    tapDesignPoint(verdict::kNextPoint);
    VerdictScene* third = running<VerdictScene>();
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(third->board().board->isVisible()) << "case " << n << ": no score board";
  }

  // From the score board, the fade back to the map.
  void returnToMap(int n) {
    VerdictScene* third = running<VerdictScene>();
    ASSERT_NE(third, nullptr);
    wait(third->table().mapDelaySeconds + third->table().mapFadeSeconds + kSettle);
    ASSERT_EQ(runningName(), "Map_View") << "case " << n << " did not return to the map";
  }

  // The whole third scene, from its mini-game to the map.
  void playThirdScene(int n) {
    ASSERT_NO_FATAL_FAILURE(reachSecondNext(n));
    ASSERT_NO_FATAL_FAILURE(tapSecondNext(n));
    ASSERT_NO_FATAL_FAILURE(returnToMap(n));
  }

  void playCase(int n) {
    ASSERT_NO_FATAL_FAILURE(openCase(n));
    ASSERT_NO_FATAL_FAILURE(playFirstScene(n));
    ASSERT_NO_FATAL_FAILURE(playSecondScene(n));
    ASSERT_NO_FATAL_FAILURE(playThirdScene(n));
  }

 private:
  std::vector<std::string> path_;
};

}  // namespace game_test
