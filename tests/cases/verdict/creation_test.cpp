// The third scenes' creation step over the twelve case tables: what is built where, at which z and
// in which start state, and what the step does to the game state and the sound.

#include <initializer_list>

#include "app/settings_keys.h"
#include "kit/node_list.h"
#include "platform/engine/context.h"
#include "tests/cases/verdict/verdict_test_support.h"

namespace verdict_test {
namespace {

// Starts each of the twelve third scenes and inspects it before the mini-game is played, comparing
// the nodes with the case's table and with fixed design positions. Parts that come into play later
// are either parked far outside the window or stand in place but hidden, and the tests tell the
// two apart because later steps move the former and only show the latter. State and store values
// are seeded before startCase, since creation reads the score and the completion flag and resets
// the reward flags. The tests after the suite cover single cases that differ from the rest.
class Creation : public EveryCase {};

TEST_P(Creation, StageOneShowsTheCaseBackgroundAndHidesTheLineUp) {
  VerdictScene* scene = startCase(GetParam());
  const verdict::VerdictTable& table = scene->table();
  ASSERT_NE(scene->stageBackground(), nullptr);
  EXPECT_EQ(scene->stageBackground()->describe(), std::string(table.miniGame.stageBackground));
  EXPECT_TRUE(scene->stageBackground()->isVisible());
  expectAt(*scene->stageBackground(), {512, 384}, "stage background");

  const verdict::LineUpNodes& lineUp = scene->lineUp();
  EXPECT_FALSE(lineUp.background->isVisible());
  EXPECT_EQ(lineUp.leftSuspect->describe(), std::string(table.leftSuspect));
  EXPECT_EQ(lineUp.rightSuspect->describe(), std::string(table.rightSuspect));
  EXPECT_FALSE(lineUp.leftSuspect->isVisible());
  EXPECT_FALSE(lineUp.rightSuspect->isVisible());
  expectAt(*lineUp.leftSuspect, verdict::kLeftSuspectPoint, "left suspect");
  expectAt(*lineUp.rightSuspect, verdict::kRightSuspectPoint, "right suspect");
  EXPECT_FALSE(lineUp.jail->isVisible());
  EXPECT_EQ(lineUp.jail->zOrder(), table.jailZ);
  // Clues wait parked and are moved to their points when the line-up opens. Ticks already stand on
  // those points and need only be made visible by a tap on their clue.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lineUp.clues[i]->describe(), std::string(table.clues[i]));
    EXPECT_TRUE(isParked(*lineUp.clues[i])) << "clue " << i + 1;
    EXPECT_EQ(lineUp.clues[i]->zOrder(), table.clueZ);
    EXPECT_FALSE(lineUp.ticks[i]->isVisible());
    expectAt(*lineUp.ticks[i], verdict::kCluePoints[i], "tick");
  }
  EXPECT_TRUE(isParked(*lineUp.leftArrest));
  EXPECT_TRUE(isParked(*lineUp.rightArrest));
  EXPECT_EQ(lineUp.leftArrest->zOrder(), 10);
  // Only case 5 has this icon. The pointer is null in the other cases, so each use of it must be
  // guarded.
  EXPECT_EQ(lineUp.beltIcon != nullptr, GetParam() == 5);
  if (lineUp.beltIcon) {
    EXPECT_FALSE(lineUp.beltIcon->isVisible());
    expectAt(*lineUp.beltIcon, {717, 75}, "belt icon");
  }
}

TEST_P(Creation, NextButtonsWaitAtTheWindowPointAndTheWrongPanelIsParked) {
  VerdictScene* scene = startCase(GetParam());
  for (engine::Sprite* next : {scene->lineUp().firstNext, scene->lineUp().secondNext}) {
    // The park position is in raw window units and not scaled, so it is the same for any window
    // size.
    EXPECT_EQ(next->position(), (engine::Point{10000, 10000}));
    EXPECT_EQ(next->zOrder(), GetParam() <= 2 ? 15 : 150);
    EXPECT_EQ(next->describe(), "Next_button.png");
  }
  ASSERT_NE(scene->wrongPanel.buttonSprite(), nullptr);
  EXPECT_EQ(scene->wrongPanel.menu(), nullptr) << "the third scenes test the button themselves";
  for (const engine::Sprite* part :
       {scene->wrongPanel.backdrop(), scene->wrongPanel.panel(), scene->wrongPanel.caption(),
        scene->wrongPanel.buttonSprite()}) {
    EXPECT_TRUE(isParked(*part));
    EXPECT_EQ(part->zOrder(), 100);
  }
  // A tap where the button will stand does nothing while it is parked.
  tap(512, 300);
  // As long as the wrong-panel tests give the change to the retry scene, so a tap that had been
  // answered would show in the scene name.
  advance(1.5);
  EXPECT_EQ(runningName(), thirdSceneName(GetParam()));
}

TEST_P(Creation, BoardIsBuiltHiddenWithTheCarriedScore) {
  // Must come before startCase, because the label and the log line take the score during creation.
  state().score = 85;
  VerdictScene* scene = startCase(GetParam());
  const verdict::BoardNodes& board = scene->board();
  EXPECT_EQ(board.finalScore->string(), "85");
  EXPECT_TRUE(logged("Final scor is================85"));
  // At z 1000 the labels lie over the board at z 100, which would otherwise cover them once both
  // are shown.
  for (engine::Label* label : {board.zeroLabel, board.reward2, board.reward3, board.finalScore}) {
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->zOrder(), 1000);
  }
  expectAt(*board.finalScore, {623, 530}, "final score");
  expectAt(*board.reward2, {660, 140}, "reward label 2");
  EXPECT_FALSE(board.board->isVisible());
  EXPECT_EQ(board.board->zOrder(), 100);
  const std::array<float, 5> starX{457, 558, 658, 759, 859};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FALSE(board.stars[i]->isVisible());
    expectAt(*board.stars[i], {starX[i], 348}, "star");
  }
  // Cases whose table has no share option get a null menu rather than a hidden one.
  EXPECT_EQ(board.shareMenu != nullptr, scene->table().share);
  if (board.shareMenu) {
    EXPECT_FALSE(board.shareMenu->isVisible());
    expectAt(*board.shareMenu, {855, 55}, "share menu");
    // Activates the item directly, since the menu is still hidden; this checks the callback and
    // not the touch path.
    board.shareItem->activate();
    EXPECT_TRUE(logged("Share btn calll...................................."));
  }
  EXPECT_EQ(state().score, 85) << "the third scene never changes the score";
}

TEST_P(Creation, HudHasNoSearchPartsAndCountsFromZero) {
  VerdictScene* scene = startCase(GetParam());
  EXPECT_EQ(scene->hud.objectBox(), nullptr);
  EXPECT_EQ(scene->hud.hintButton(), nullptr);
  EXPECT_EQ(scene->hud.hintCountLabel(), nullptr);
  EXPECT_EQ(scene->hud.zeroOverlay(), nullptr);
  // Cases 3 and 7 raise the whole HUD to z 10; elsewhere it stays at 0.
  const int hudZ = scene->table().hudZ;
  EXPECT_EQ(hudZ, (GetParam() == 3 || GetParam() == 7) ? 10 : 0);
  for (const engine::Node* node :
       kit::nodeList(scene->hud.topBar(), scene->hud.pauseButton(), scene->hud.timerLabel())) {
    EXPECT_EQ(node->zOrder(), hudZ);
  }
  expectAt(*scene->hud.bottomBar(), {510, 62}, "bottom bar");
  EXPECT_EQ(scene->hud.timerLabel()->string(), "00:00");
  advance(2.0);
  EXPECT_EQ(scene->hud.timerLabel()->string(), "00:02");
  EXPECT_EQ(scene->hud.scoreLabel()->string(), "0");
  EXPECT_TRUE(scene->isTouchEnabled());
}

TEST_P(Creation, ResetsRewardFlagsAndLoadsTheCompletionFlag) {
  // The flag is read from one store key whatever the case, and lands in the field named by the
  // table. Started as case 7, the 1 written here therefore ends up in case 3's flag.
  writeStoreValues({{"get_Hints", 1}});
  state().Set_reword_1 = 1;
  state().Set_reword_2 = 1;
  state().rightcount = 7;
  VerdictScene* scene = startCase(GetParam());
  EXPECT_EQ(state().Set_reword_1, 0);
  EXPECT_EQ(state().Set_reword_2, 0);
  // Only cases 1 and 9 reset this counter. The odd start value of 7 shows that the others leave it
  // alone.
  EXPECT_EQ(state().rightcount, (GetParam() == 1 || GetParam() == 9) ? 0 : 7);
  ASSERT_NE(state().completionFlag(scene->table().completionCase), nullptr);
  EXPECT_EQ(*state().completionFlag(scene->table().completionCase), 1);
  EXPECT_TRUE(logged("1"));
}

TEST_P(Creation, StopsEarlierSoundAndLoopsTheSceneMusic) {
  // A looping effect stands in for sound left over from an earlier scene. It would never end by
  // itself, so finding a single active effect below proves that creation stopped it.
  ctx().audio().playEffect("postmortem.mp3", true);
  VerdictScene* scene = startCase(GetParam());
  const auto& active = ctx().audio().activeEffects();
  ASSERT_EQ(active.size(), 1u);
  EXPECT_TRUE(active.contains(scene->sceneMusicId()));
  EXPECT_EQ(ctx().audio().effectFile(scene->sceneMusicId()), "Play area BG MUSIC.mp3");
  ASSERT_NE(scene->soundToggle.item(), nullptr);
}

TEST_P(Creation, EveryCaseLogsTheEndOfATouch) {
  VerdictScene* scene = startCase(GetParam());
  // Makes sure the logged coordinates come from this tap and not from the scene's start.
  clearRecords();
  tap(200, 500);
  // The drag mini-games of cases 1, 3, 5, 7 and 9 judge their drops after the same capture and log.
  EXPECT_TRUE(logged("x==>200.000000,y==>500.000000"));
  EXPECT_NEAR(scene->touchPoint.x, 200, 0.01);
}

INSTANTIATE_TEST_SUITE_P(All, Creation, ::testing::Range(1, 13), caseName);

// Completion flags the cases share: a correct arrest in case 7 sets case 3's, in 11 and 12 case
// 4's.
TEST(CompletionFlags, CasesWithoutTheirOwnFlagUseTheNamedOnes) {
  EXPECT_EQ(verdict::verdictTable(7).completionCase, 3);
  EXPECT_EQ(verdict::verdictTable(11).completionCase, 4);
  EXPECT_EQ(verdict::verdictTable(12).completionCase, 4);
  // The contrast to the three above: case 10 has a flag of its own.
  EXPECT_EQ(verdict::verdictTable(10).completionCase, 10);
}

TEST_F(VerdictTest, FirstRunLoadsAnAbsentCompletionFlagAsZero) {
  // The store holds no value here, so the 5 must be overwritten by the default of zero rather than
  // survive the load.
  state().Complete_Level_2 = 5;
  startCase(2);
  EXPECT_EQ(state().Complete_Level_2, 0);
}

TEST_F(VerdictTest, CluePictureTwoOfCasesElevenAndTwelveIsSmaller) {
  for (int caseNumber : {11, 12}) {
    VerdictScene* scene = startCase(caseNumber);
    // Scales are relative to the scene's own factor, so the expected size is 0.9 of it and not a
    // plain 0.9. The first clue serves as the control at full size.
    EXPECT_FLOAT_EQ(scene->lineUp().clues[1]->scaleX(), 0.9f * scene->scaleX) << caseNumber;
    EXPECT_FLOAT_EQ(scene->lineUp().clues[0]->scaleX(), scene->scaleX) << caseNumber;
  }
}

}  // namespace
}  // namespace verdict_test
