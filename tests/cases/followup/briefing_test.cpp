// The briefing every second scene opens on: its layout per case, touch off until Case_Play, the
// game state a fresh entry resets, and Case_Map restarting the same second scene.

#include "app/game_state.h"
#include "tests/cases/followup/followup_test_support.h"

namespace followup_test {
namespace {

// Opens the second scene of each of the twelve cases and checks the state before and just after
// Case_Play. What differs between cases sits in one table, and the tests read their row through
// expected(). The tests start a scene with startSecond, and those that look at the search go on
// with pressCasePlay. Where sounds or scene changes are counted, the records are cleared first so
// that just the tested action shows up.
struct BriefingCase {
  int caseNumber;
  float talkBarY;
  bool zeroesHitMark;
  bool zeroesRightCount;
};

// Rows must stay in case order, because expected() looks them up by position. Case 1 resets the
// right count alone, case 9 resets both counts, and the others reset negativecount alone.
constexpr BriefingCase kBriefings[] = {
    {1, 600, false, true}, {2, 600, true, false},  {3, 600, true, false},  {4, 600, true, false},
    {5, 600, true, false}, {6, 625, true, false},  {7, 625, true, false},  {8, 625, true, false},
    {9, 625, true, true},  {10, 625, true, false}, {11, 600, true, false}, {12, 600, true, false},
};

class Briefing : public EverySecondScene {
 protected:
  // Parameters run from 1 to 12 and map to indexes 0 to 11.
  const BriefingCase& expected() const {
    return kBriefings[static_cast<std::size_t>(GetParam() - 1)];
  }
};

TEST_P(Briefing, ShowsTheCaseAtItsOwnPointsAndNothingOfTheSearch) {
  FollowupScene* scene = startSecond(GetParam());
  ASSERT_NE(scene, nullptr);
  // The local variable scene hides the member function of the same name, so the call needs this->.
  EXPECT_EQ(this->scene()->name(), search_test::secondSceneName(GetParam()));

  EXPECT_EQ(scene->talkBar()->pictureName(), "Talk_Bar.png");
  EXPECT_EQ(designPosition(*scene->talkBar()), (engine::Point{670, expected().talkBarY}));
  EXPECT_EQ(scene->talkBar()->zOrder(), 10);
  EXPECT_EQ(scene->crimePicture()->pictureName(), "Crime_Bg.png");
  EXPECT_EQ(designPosition(*scene->crimePicture()), (engine::Point{512, 384}));
  EXPECT_EQ(designPosition(*scene->officer()), (engine::Point{247, 361}));
  EXPECT_EQ(scene->casePicture()->pictureName(), "Case_" + std::to_string(GetParam()) + ".png");
  EXPECT_EQ(designPosition(*scene->casePicture()), (engine::Point{730, 350}));
  EXPECT_EQ(scene->briefingPanel()->pictureName(), "Bottom-Panel.png");
  EXPECT_EQ(designPosition(*scene->briefingPanel()), (engine::Point{511, 63}));
  EXPECT_EQ(designPosition(*scene->caseMapItem()), kCaseMapButton);
  EXPECT_EQ(designPosition(*scene->casePlayItem()), kCasePlayButton);

  // The sound toggle waits hidden; the wrong panel is parked; no search node exists yet.
  ASSERT_NE(scene->soundToggle.menu(), nullptr);
  EXPECT_FALSE(scene->soundToggle.menu()->isVisible());
  ASSERT_NE(scene->wrongPanel.panel(), nullptr);
  EXPECT_TRUE(isParked(*scene->wrongPanel.panel()));
  EXPECT_EQ(scene->hud.timerLabel(), nullptr);
  EXPECT_EQ(scene->background(), nullptr);
  EXPECT_TRUE(scene->objectSprites().empty());
  EXPECT_FALSE(scene->isTouchEnabled());
  // Exactly one loop: 0 would mean silence, and 2 would mean music started twice.
  EXPECT_EQ(playingLoops("Play area BG MUSIC.mp3"), 1);
}

TEST_P(Briefing, EntryResetsTheScoreAndTheCountsItOwns) {
  // Values other than zero let a reset be told from a field left alone. In case 1 negativecount
  // stays 4 and rightcount becomes 0; in case 2 it is 0 and 6.
  state().score = 70;
  state().negativecount = 4;
  state().rightcount = 6;
  startSecond(GetParam());
  EXPECT_EQ(state().score, 0);
  EXPECT_EQ(state().negativecount, expected().zeroesHitMark ? 0 : 4);
  EXPECT_EQ(state().rightcount, expected().zeroesRightCount ? 0 : 6);
  pressCasePlay();
  EXPECT_EQ(followup()->hud.scoreLabel()->string(), "0");
}

TEST_P(Briefing, TapsOutsideItsButtonsAreNotJudged) {
  FollowupScene* scene = startSecond(GetParam());
  advance(1);
  // Drops the records of the scene's own start, so the sound and log checks below see the taps
  // alone.
  clearRecords();
  const auto& table = scene->table();
  // The crime picture, every target's point and the hint button's place.
  tap(512, 384);
  for (const auto& row : table.objects) tap(search_test::tapPoint(row));
  tap(961, 150);
  EXPECT_FALSE(scene->searchStarted());
  EXPECT_EQ(state().score, 0);
  EXPECT_EQ(scene->rightCount(), 0);
  EXPECT_EQ(count(effectsPlayed(), "wrong answer.mp3"), 0);
  EXPECT_EQ(count(effectsPlayed(), "Correct.mp3"), 0);
  // A judged find would show up in the log as a "right count" line.
  for (const auto& line : logLines()) EXPECT_EQ(line.find("right count"), std::string::npos);
  EXPECT_TRUE(isParked(*scene->wrongPanel.panel()));
  // Nothing of those taps carries into the search.
  pressCasePlay();
  EXPECT_FALSE(scene->hud.zeroOverlay()->isVisible());
  EXPECT_TRUE(scene->hud.scoreLabel()->isVisible());
  EXPECT_EQ(scene->rightCount(), 0);
}

TEST_P(Briefing, CaseMapRestartsTheSameSecondSceneWithOneLoop) {
  FollowupScene* first = startSecond(GetParam());
  advance(3);
  clearRecords();
  pressCaseMap();
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 1);
  // Stops 0.1 s into the 1 s fade, where the transition can still be observed. The further 1.0 s
  // below goes past its end.
  advance(0.1);
  ASSERT_FALSE(sceneChanges().empty());
  const SceneChange& change = sceneChanges().back();
  EXPECT_EQ(change.to, search_test::secondSceneName(GetParam()));
  ASSERT_TRUE(change.fade.has_value());
  EXPECT_FLOAT_EQ(*change.fade, 1.0f);
  EXPECT_TRUE(ctx().director().isInTransition());
  advance(1.0);
  EXPECT_FALSE(ctx().director().isInTransition());

  FollowupScene* fresh = followup();
  ASSERT_NE(fresh, nullptr);
  // The old pointer is compared as an address and is not dereferenced after the restart.
  EXPECT_NE(fresh, first);
  EXPECT_FALSE(fresh->searchStarted());
  EXPECT_EQ(playingLoops("Play area BG MUSIC.mp3"), 1);
  // Its talk started over with the new scene.
  EXPECT_EQ(playingLoops("alphabet.mp3"), 1);
  // After 12 s the talk loop must have ended by itself while the music goes on.
  advance(12);
  EXPECT_EQ(playingLoops("alphabet.mp3"), 0);
  EXPECT_EQ(playingLoops("Play area BG MUSIC.mp3"), 1);
}

// On a wide window the pictures follow both design scales and the buttons the x scale alone.
TEST_P(Briefing, ScalesToTheWindow) {
  // The window is set before the scene starts, so the layout is built for this size.
  useWindow(1280, 720);
  FollowupScene* scene = startSecond(GetParam());
  // These come to 1.25 and 0.9375, far enough apart to show which scale a node follows.
  const float sx = 1280.0f / 1024, sy = 720.0f / 768;
  for (const engine::Sprite* picture : {scene->talkBar(), scene->crimePicture(), scene->officer(),
                                        scene->casePicture(), scene->briefingPanel()}) {
    EXPECT_FLOAT_EQ(picture->scaleX(), sx) << picture->pictureName();
    EXPECT_FLOAT_EQ(picture->scaleY(), sy) << picture->pictureName();
  }
  for (const engine::MenuItem* item : {scene->caseMapItem(), scene->casePlayItem()}) {
    EXPECT_FLOAT_EQ(item->scaleX(), sx);
    // The height also follows sx, so a button keeps its proportions.
    EXPECT_FLOAT_EQ(item->scaleY(), sx);
  }
  EXPECT_EQ(designPosition(*scene->casePlayItem()), kCasePlayButton);
  // Pressing the button shows that it also reacts at its place in the resized window, not just
  // that it is drawn there.
  pressCasePlay();
  EXPECT_TRUE(scene->searchStarted());
}

// The upper bound is excluded, so this gives 1 to 12, one for each row of kBriefings.
INSTANTIATE_TEST_SUITE_P(AllCases, Briefing, ::testing::Range(1, 13), caseName);

}  // namespace
}  // namespace followup_test
