// The suspect line-up over the twelve cases: the first Next button, the clues and their ticks, the
// arrest buttons, the correct and the wrong arrest, the wrong panel's retry and the pause step.

#include "app/ad_hook.h"
#include "app/settings_keys.h"
#include "kit/wrong_panel_layout.h"
#include "platform/engine/context.h"
#include "tests/cases/verdict/verdict_test_support.h"

namespace verdict_test {
namespace {

// Plays the line-up step by step: the mini-game ends, the first Next opens the suspects and clues,
// the third ticked clue brings the arrest buttons, and the arrest leads either to the second Next
// or to the wrong panel. Each step depends on the one before, so the tests reach their starting
// point through the shared helpers and then clear the records to count only their own clicks, ad
// requests and flushes. What differs between cases is read from the case table, apart from case 1,
// whose first Next behaves differently and is named in the tests. Later tests cover a wide window
// and a restart.
class LineUp : public EveryCase {
 protected:
  // The wrong suspect arrested, the wrong panel up, records cleared.
  VerdictScene* startAtWrongPanel() {
    VerdictScene* scene = startCase(GetParam());
    reachArrest();
    tapArrest(other(scene->table().culprit));
    clearRecords();
    return scene;
  }
  // One request for the ad unit when the case has ad hooks, otherwise an empty list, so that
  // comparing it with urls() also catches a request too many.
  static std::vector<std::string> expectedAdCalls(const verdict::VerdictTable& table) {
    return table.adHooks ? std::vector<std::string>{adUnitId()} : std::vector<std::string>{};
  }
};

TEST_P(LineUp, FirstNextCannotBeHitBeforeTheMiniGameEnds) {
  VerdictScene* scene = startCase(GetParam());
  // The button is still parked, so this tap falls on the place where it will later stand and must
  // find nothing there.
  tapFirstNext();
  EXPECT_FALSE(scene->lineUp().background->isVisible());
  EXPECT_TRUE(isParked(*scene->lineUp().clues[0]));
}

TEST_P(LineUp, FirstNextOpensTheLineUp) {
  VerdictScene* scene = startCase(GetParam());
  finishMiniGame();
  expectAt(*scene->lineUp().firstNext, verdict::kNextPoint, "first Next");
  // Drops the sounds of the mini-game, which would spoil the click count below.
  clearRecords();
  tapFirstNext();
  const verdict::LineUpNodes& lineUp = scene->lineUp();
  EXPECT_TRUE(lineUp.background->isVisible());
  EXPECT_TRUE(lineUp.leftSuspect->isVisible());
  EXPECT_TRUE(lineUp.rightSuspect->isVisible());
  EXPECT_TRUE(isParked(*scene->stageBackground()));
  for (std::size_t i = 0; i < 3; ++i) expectAt(*lineUp.clues[i], verdict::kCluePoints[i], "clue");
  if (lineUp.beltIcon) {
    EXPECT_TRUE(lineUp.beltIcon->isVisible());
  }
  // Case 1's first Next stays visible and silent.
  const bool case1 = GetParam() == 1;
  EXPECT_EQ(lineUp.firstNext->isVisible(), case1);
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), case1 ? 0 : 1);
  EXPECT_TRUE(isParked(*lineUp.leftArrest)) << "no arrest before the clues";
}

TEST_P(LineUp, ArrestButtonsComeWithTheLastClueInAnyOrder) {
  VerdictScene* scene = startCase(GetParam());
  finishMiniGame();
  tapFirstNext();
  clearRecords();
  // Starts with the last clue and leaves out the middle one, so neither the order of taps nor the
  // last clue by position can be what brings the buttons.
  for (std::size_t i : {2u, 0u}) tapClue(i);
  EXPECT_TRUE(scene->lineUp().ticks[2]->isVisible());
  EXPECT_TRUE(scene->lineUp().ticks[0]->isVisible());
  EXPECT_FALSE(scene->lineUp().ticks[1]->isVisible());
  EXPECT_TRUE(isParked(*scene->lineUp().rightArrest));
  // A second tap on a ticked clue only clicks again.
  tapClue(2);
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 3);
  // Three taps have been made but only two different clues are ticked. Counting taps instead of
  // flags would bring the arrest buttons too early here.
  EXPECT_TRUE(isParked(*scene->lineUp().rightArrest));
  tapClue(1);
  EXPECT_TRUE(scene->clueFlag(1));
  expectAt(*scene->lineUp().leftArrest, verdict::kLeftArrestPoint, "left arrest");
  expectAt(*scene->lineUp().rightArrest, verdict::kRightArrestPoint, "right arrest");
}

TEST_P(LineUp, CorrectArrestSavesTheFlagAndShowsTheSecondNext) {
  VerdictScene* scene = startCase(GetParam());
  const verdict::VerdictTable& table = scene->table();
  reachArrest();
  clearRecords();
  // Looked at before the touch ends: a finished jigsaw puts the first Next back on every touch end.
  pressArrest(table.culprit);
  // The same flag is checked in three places: the game state, the store's memory and, through the
  // flush, the store's file.
  EXPECT_EQ(*state().completionFlag(table.completionCase), 1);
  EXPECT_EQ(ctx().store().getInt(settings_keys::kGetHints), 1);
  EXPECT_EQ(storeFileValues().value("get_Hints", 0), 1) << "flushed at once";
  EXPECT_EQ(storeFlushes(), 1);
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), table.clickOnCorrectArrest ? 1 : 0);

  const verdict::LineUpNodes& lineUp = scene->lineUp();
  const bool left = table.culprit == verdict::Side::Left;
  engine::Sprite* culprit = left ? lineUp.leftSuspect : lineUp.rightSuspect;
  engine::Sprite* innocent = left ? lineUp.rightSuspect : lineUp.leftSuspect;
  // The culprit moves only sideways, to x 512, and keeps the height of the side it came from.
  const float y = left ? verdict::kLeftSuspectPoint.y : verdict::kRightSuspectPoint.y;
  // Gives the glide to the centre time to finish; before that the position check would catch the
  // suspect on the way.
  advance(0.6);
  expectAt(*culprit, {512, y}, "culprit in the centre");
  EXPECT_FLOAT_EQ(innocent->scaleX(), 0);
  EXPECT_TRUE(isParked(*innocent));
  EXPECT_TRUE(lineUp.jail->isVisible());
  expectAt(*lineUp.secondNext, verdict::kNextPoint, "second Next");
  EXPECT_TRUE(isParked(*lineUp.firstNext));
  EXPECT_FALSE(lineUp.firstNext->isVisible());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(isParked(*lineUp.clues[i]));
    EXPECT_FALSE(lineUp.clues[i]->isVisible());
    EXPECT_TRUE(isParked(*lineUp.ticks[i]));
  }
  EXPECT_FALSE(lineUp.leftArrest->isVisible());
  EXPECT_FLOAT_EQ(scene->wrongPanel.buttonSprite()->scaleX(), 0);
  if (lineUp.beltIcon) {
    EXPECT_FALSE(lineUp.beltIcon->isVisible());
  }
}

TEST_P(LineUp, WrongArrestShowsTheWrongPanelAndSavesNothing) {
  VerdictScene* scene = startCase(GetParam());
  const verdict::VerdictTable& table = scene->table();
  reachArrest();
  clearRecords();
  const int flushes = storeFlushes();
  pressArrest(other(table.culprit));
  EXPECT_EQ(*state().completionFlag(table.completionCase), 0);
  // A wrong arrest must not write the key at all; a stored zero would fail here too.
  EXPECT_FALSE(ctx().store().contains(settings_keys::kGetHints));
  EXPECT_EQ(storeFlushes(), flushes);
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), table.clickOnWrongArrest ? 1 : 0);
  for (const engine::Sprite* part :
       {scene->wrongPanel.backdrop(), scene->wrongPanel.panel(), scene->wrongPanel.caption()}) {
    expectAt(*part, kit::kWrongPanelShown, part->describe());
  }
  expectAt(*scene->wrongPanel.buttonSprite(), kit::kWrongButtonShown, "wrong button");
  EXPECT_TRUE(scene->lineUp().jail->isVisible());
  EXPECT_TRUE(isParked(*scene->lineUp().secondNext));
  // Case 1 is the exception that leaves its first Next standing after a wrong arrest.
  EXPECT_EQ(isParked(*scene->lineUp().firstNext), GetParam() != 1);
  if (scene->lineUp().beltIcon) {
    EXPECT_FLOAT_EQ(scene->lineUp().beltIcon->scaleX(), 0);
  }
}

// Once the line-up is open no mini-game brings the first Next back: the jigsaw's parked pieces lie
// on their parked dots, yet a touch end there is no completion. After a wrong arrest nothing
// answers at its point (case 1 keeps its first Next where it stood).
TEST_P(LineUp, TheFirstNextStaysOutOfReachAfterEitherArrest) {
  // Each pass starts the case afresh, because the first arrest ends the line-up and the other
  // outcome can no longer be reached in the same scene.
  for (bool correct : {true, false}) {
    SCOPED_TRACE(correct ? "correct arrest" : "wrong arrest");
    VerdictScene* scene = startCase(GetParam());
    reachArrest();
    const verdict::Side culprit = scene->table().culprit;
    tapArrest(correct ? culprit : other(culprit));
    // Ends a touch away from the Next point, the moment at which a finished jigsaw would put the
    // first Next back. The wait after it lets the suspects come to rest.
    drag(512, 560, 200, 400);
    advance(0.6);
    engine::Sprite* firstNext = scene->lineUp().firstNext;
    if (GetParam() == 1 && !correct) {
      expectAt(*firstNext, verdict::kNextPoint, "case 1's first Next");
      continue;
    }
    EXPECT_TRUE(isParked(*firstNext));
    EXPECT_FALSE(firstNext->isVisible());
    // After a correct arrest the second Next stands at the same point, so the tap below would
    // close the case. Only the wrong arrest can be tested further.
    if (correct) continue;
    clearRecords();
    tapFirstNext();
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_TRUE(isParked(*scene->lineUp().clues[0])) << "the line-up opened again";
  }
}

TEST_P(LineUp, TheFirstArrestEndsTheLineUp) {
  VerdictScene* scene = startCase(GetParam());
  const verdict::VerdictTable& table = scene->table();
  reachArrest();
  tapArrest(other(table.culprit));
  // The clue flags stay up, but the arrest buttons no longer come back: no win over the wrong
  // panel.
  tapArrest(table.culprit);
  // Still zero although the culprit's place was tapped second: the wrong arrest had already parked
  // both buttons.
  EXPECT_EQ(*state().completionFlag(table.completionCase), 0);
  EXPECT_TRUE(isParked(*scene->lineUp().secondNext));
  EXPECT_TRUE(isParked(*scene->lineUp().rightArrest));
}

TEST_P(LineUp, WrongPanelButtonLeadsToTheRetryScene) {
  VerdictScene* scene = startAtWrongPanel();
  const verdict::VerdictTable& table = scene->table();
  tap(kit::kWrongButtonShown);
  EXPECT_EQ(urls(), expectedAdCalls(table));
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 1);
  advance(1.5);
  // The table decides how far back a wrong arrest sends the player: to a new copy of this third
  // scene, or to the case's second scene.
  const std::string expected = table.retry == verdict::Retry::SameScene
                                   ? thirdSceneName(GetParam())
                                   : secondSceneName(GetParam());
  EXPECT_EQ(runningName(), expected);
  if (table.retry == verdict::Retry::SameScene) {
    VerdictScene* fresh = current();
    ASSERT_NE(fresh, nullptr);
    // The reloaded scene has the same name as the old one, so only comparing the pointers shows
    // that a new scene was made.
    EXPECT_NE(fresh, scene);
    EXPECT_FALSE(fresh->clueFlag(0)) << "a reloaded scene starts at its mini-game";
    EXPECT_TRUE(isParked(*fresh->wrongPanel.buttonSprite()));
  }
}

TEST_P(LineUp, PauseCallsTheAdHookPausesAndShrinksTheWrongPanel) {
  VerdictScene* scene = startAtWrongPanel();
  const verdict::VerdictTable& table = scene->table();
  tap(kit::kPauseButtonPoint);
  EXPECT_EQ(urls(), expectedAdCalls(table));
  EXPECT_TRUE(ctx().director().isPaused());
  EXPECT_FALSE(scene->isTouchEnabled());
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 1);
  ASSERT_NE(scene->pausePopup.panel(), nullptr);
  EXPECT_EQ(scene->pausePopup.backdrop()->zOrder(), table.pauseZ.backdrop);
  EXPECT_EQ(scene->pausePopup.panel()->zOrder(), table.pauseZ.panel);
  for (const engine::Sprite* part :
       {scene->wrongPanel.backdrop(), scene->wrongPanel.panel(), scene->wrongPanel.caption()}) {
    EXPECT_FLOAT_EQ(part->scaleX(), 0) << part->describe();
  }
  // Unlike the three pictures, the button keeps its normal size, which is the scene's scale factor
  // and not 1. It has to stay tappable, as it is the only way on from the wrong panel after
  // resuming.
  EXPECT_FLOAT_EQ(scene->wrongPanel.buttonSprite()->scaleX(), scene->scaleX);
  // Resume: the pictures stay shrunk, the button still leads on.
  tap(512, 440);
  EXPECT_FALSE(ctx().director().isPaused());
  EXPECT_FLOAT_EQ(scene->wrongPanel.panel()->scaleX(), 0);
  tap(kit::kWrongButtonShown);
  advance(1.5);
  // Where the button leads depends on the case and is checked in the retry test. Here it is enough
  // that the old scene has been left.
  EXPECT_NE(runningName(), "");
  EXPECT_NE(current(), scene);
}

TEST_P(LineUp, NoTestRunsWhileThePausePopupIsUp) {
  VerdictScene* scene = startCase(GetParam());
  finishMiniGame();
  tapFirstNext();
  tap(kit::kPauseButtonPoint);
  // The line-up is open, so without the popup these taps would tick the clues and raise their
  // flags.
  tapAllClues();
  EXPECT_FALSE(scene->clueFlag(0));
}

INSTANTIATE_TEST_SUITE_P(All, LineUp, ::testing::Range(1, 13), caseName);

TEST_F(VerdictTest, CaseOneTakesTheCulpritToTheCentreAtOnce) {
  VerdictScene* scene = startCase(1);
  reachCaseClose();
  // Checked without the 0.6 s that the other cases are given for the glide, so a case 1 that began
  // to glide would still be off centre.
  expectAt(*scene->lineUp().rightSuspect, {512, 309}, "no glide");
}

TEST_F(VerdictTest, CaseOnesFirstNextRepeatsTheLineUpOpening) {
  VerdictScene* scene = startCase(1);
  reachArrest();
  // Case 1 keeps its first Next after a wrong arrest, which is what makes the second opening below
  // possible.
  tapArrest(verdict::Side::Left);  // wrong in case 1
  tapFirstNext();
  expectAt(*scene->lineUp().clues[0], verdict::kCluePoints[0], "clues placed again");
  // The repeated opening puts the clues back on their points but does not make them visible again,
  // so position and visibility have to be checked separately.
  EXPECT_FALSE(scene->lineUp().clues[0]->isVisible());
}

// Points, boxes and the park position all follow the window; a slip in any of them shows on a
// window that is neither 1024 x 768 nor 4:3.
class WideWindow : public EveryCase {};

TEST_P(WideWindow, TheLineUpPlaysToTheSecondNext) {
  // Has to come before startCase, since the scene is laid out for the window it finds. The two
  // axes scale differently, 1.25 across and 0.9375 down, so the design point (512, 384) lies at
  // (640, 360) and a mix-up of the axes shows.
  useWindow(1280, 720);
  VerdictScene* scene = startCase(GetParam());
  // The park position stays at 10000 in both directions and is not multiplied by the scale.
  EXPECT_EQ(scene->lineUp().firstNext->position(), (engine::Point{10000, 10000}));
  reachCaseClose();
  expectAt(*scene->lineUp().secondNext, verdict::kNextPoint, "second Next");
  EXPECT_EQ(*state().completionFlag(scene->table().completionCase), 1);
  EXPECT_TRUE(isParked(*scene->wrongPanel.buttonSprite()));
}

INSTANTIATE_TEST_SUITE_P(All, WideWindow, ::testing::Range(1, 13), caseName);

TEST_F(VerdictTest, RestartFromThePausePopupStartsTheSceneAgainWithTheSameScore) {
  state().score = 85;
  VerdictScene* scene = startCase(6);
  // Goes as far as the arrest so that all clue flags are up; the flag found down after the restart
  // then proves that the progress was dropped.
  reachArrest();
  tap(kit::kPauseButtonPoint);
  tap(designPosition(*scene->pausePopup.restartItem()));
  advance(2.0);
  VerdictScene* fresh = current();
  ASSERT_NE(fresh, nullptr);
  // The scene name is the same before and after a restart, so the pointer has to tell the new
  // scene from the old.
  ASSERT_NE(fresh, scene);
  EXPECT_EQ(runningName(), "Crime_Scene_6_3");
  EXPECT_EQ(fresh->board().finalScore->string(), "85");
  EXPECT_FALSE(fresh->clueFlag(2));
  EXPECT_TRUE(isParked(*fresh->lineUp().clues[0]));
  // Pausing switches touch off in the old scene, and the new one must not start in that state.
  EXPECT_TRUE(fresh->isTouchEnabled());
}

}  // namespace
}  // namespace verdict_test
