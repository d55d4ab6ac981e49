// The second scenes' touch judge: the finds along each case's chains up to the win, the right count
// kept globally in cases 1 and 9, case 1's zero-overlay rule that keeps misses from ever reaching
// the wrong panel, and a pause without the ad hook.

#include "app/game_state.h"
#include "tests/cases/followup/followup_test_support.h"

namespace followup_test {
namespace {

bool keepsGlobalRightCount(int caseNumber) {
  return caseNumber == 1 || caseNumber == 9;
}

std::string rightCountLine(int caseNumber, int count) {
  return (caseNumber == 1 ? "right count is===" : "right count is ") + std::to_string(count);
}

class SecondJudge : public EverySecondScene {};

TEST_P(SecondJudge, FindsAlongTheChainsAndWinsOnceAtTheTenth) {
  FollowupScene* scene = startSearchOf(GetParam());
  state().rightcount = 0;
  int found = 0;
  for (int slot = 0; slot < search::kSlots; ++slot) {
    const auto& names = scene->chainTable()[static_cast<std::size_t>(slot)];
    for (std::string_view picture : {names.firstObject, names.followObject}) {
      if (scene->chains().isFound(indexOf(picture))) continue;  // found along with another
      const engine::Point p =
          search_test::tapPoint(*search_test::objectRow(scene->table(), picture));
      const int finds = findableAt(p);
      ASSERT_GE(finds, 1) << picture;
      clearRecords();
      tap(p);
      found += finds;
      EXPECT_EQ(scene->rightCount(), found) << picture;
      EXPECT_EQ(state().score, 10 * found) << picture;
      EXPECT_EQ(state().rightcount, keepsGlobalRightCount(GetParam()) ? found : 0) << picture;
      EXPECT_TRUE(logged(rightCountLine(GetParam(), found))) << picture;
      EXPECT_EQ(count(effectsPlayed(), "wrong answer.mp3"), 0) << picture;
      EXPECT_EQ(scene->evidencePopup().isBuilt(), found == 10) << picture;
      advance(0.7);  // the find pop ends
    }
  }
  EXPECT_EQ(found, 10);
  EXPECT_EQ(count(logLines(), "you win"), 1);
  EXPECT_FALSE(scene->isTouchEnabled());
  EXPECT_TRUE(urls().empty());
}

TEST_P(SecondJudge, AFollowUpObjectNeedsItsSlotOpen) {
  FollowupScene* scene = startSearchOf(GetParam());
  int tried = 0;
  for (const auto& names : scene->chainTable()) {
    const engine::Point p =
        search_test::tapPoint(*search_test::objectRow(scene->table(), names.followObject));
    if (findableAt(p) != 0) continue;  // lies on a first-tier object
    ++tried;
    clearRecords();
    tap(p);
    EXPECT_EQ(scene->rightCount(), 0) << names.followObject;
    EXPECT_EQ(count(effectsPlayed(), "wrong answer.mp3"), 1) << names.followObject;
    state().score = 0;
  }
  EXPECT_GT(tried, 0);
}

// Case 1 puts a zero-or-negative score back to 0 on every tap; the others only at 0 and -10.
TEST_P(SecondJudge, AFindAfterAMissStartsFromTheCasesZeroRule) {
  FollowupScene* scene = startSearchOf(GetParam());
  tap(missSpot());
  EXPECT_EQ(state().score, -5);
  tapObject(scene->chainTable()[0].firstObject);
  const int finds = scene->rightCount();
  ASSERT_GE(finds, 1);
  if (GetParam() == 1) {
    EXPECT_EQ(state().score, 10 * finds);
  } else {
    EXPECT_EQ(state().score, -5 + 10 * finds);
    EXPECT_FALSE(scene->hud.zeroOverlay()->isVisible());
  }
}

TEST_P(SecondJudge, MissesFromZeroReachTheWrongPanelExceptInCaseOne) {
  FollowupScene* scene = startSearchOf(GetParam());
  const int misses = GetParam() == 1 ? 8 : 2;
  for (int i = 0; i < misses; ++i) {
    tap(missSpot());
    advance(0.6);
  }
  if (GetParam() == 1) {
    // Every tap first puts the score back to 0; the miss then takes it to -5 behind the overlay.
    EXPECT_EQ(state().score, -5);
    EXPECT_TRUE(scene->hud.zeroOverlay()->isVisible());
    EXPECT_FALSE(scene->hud.scoreLabel()->isVisible());
    EXPECT_EQ(scene->hud.zeroOverlay()->string(), "0");
    EXPECT_TRUE(isParked(*scene->wrongPanel.panel()));
    EXPECT_TRUE(scene->isTouchEnabled());
  } else {
    EXPECT_EQ(state().score, -10);
    EXPECT_EQ(designPosition(*scene->wrongPanel.panel()), (engine::Point{512, 384}));
    EXPECT_FALSE(scene->isTouchEnabled());
  }
  EXPECT_TRUE(urls().empty());
}

TEST_P(SecondJudge, PauseStopsTheClockWithoutTheAdHook) {
  FollowupScene* scene = startSearchOf(GetParam());
  advance(2.05);
  clearRecords();
  tap(search_test::kPauseButton);
  EXPECT_TRUE(ctx().director().isPaused());
  EXPECT_NE(scene->pausePopup.menu(), nullptr);
  EXPECT_FALSE(scene->isTouchEnabled());
  EXPECT_EQ(count(effectsPlayed(), "other button.mp3"), 1);
  EXPECT_TRUE(urls().empty());
  advance(5);
  EXPECT_EQ(scene->hud.timerLabel()->string(), "00:02");
}

// The hint walks this search's chains: after the first target is found it points at the next one.
TEST_P(SecondJudge, TheHintPointsAtTheNextUnfoundTargetInChainOrder) {
  FollowupScene* scene = startSearchOf(GetParam());
  const auto& chains = scene->chainTable();
  tapObject(chains[0].firstObject);
  advance(0.7);
  // The next unfound target in hint order: first-tier objects of slots 1 to 5, then follow-ups.
  std::string_view next;
  for (int i = 0; i < search::kTargets && next.empty(); ++i) {
    const auto& slot = chains[static_cast<std::size_t>(i % search::kSlots)];
    const std::string_view picture = i < search::kSlots ? slot.firstObject : slot.followObject;
    if (!scene->chains().isFound(i)) next = picture;
  }
  const int hints = state().HINTS;
  tap(search_test::kHintButton);
  EXPECT_EQ(state().HINTS, hints - 1);
  EXPECT_EQ(scene->hud.hintCountLabel()->string(), std::to_string(hints - 1));
  ASSERT_EQ(scene->hintParticles().size(), 1u);
  EXPECT_EQ(scene->hintParticles().back()->position(), scene->object(next)->position()) << next;
  EXPECT_EQ(scene->hintParticles().back()->zOrder(), 2);
}

INSTANTIATE_TEST_SUITE_P(AllCases, SecondJudge, ::testing::Range(1, 13), caseName);

}  // namespace
}  // namespace followup_test

namespace followup_test {
namespace {

class SecondJudgeQuirks : public FollowupTest {};

// Slot 1's first-tier object and slot 2's follow-up object share one point in case 6.
TEST_F(SecondJudgeQuirks, CaseSixFindsBothObjectsOnTheSharedPointOnceSlotTwoIsOpen) {
  FollowupScene* scene = startSearchOf(6);
  tapObject("Real_Obj_6_5.png");  // opens slot 2
  advance(0.7);
  ASSERT_TRUE(scene->chains().isUnlocked(1));
  tapObject("Real_Obj_6_12.png");
  EXPECT_EQ(scene->rightCount(), 3);
  EXPECT_TRUE(scene->chains().isFound(indexOf("Real_Obj_6_12.png")));
  EXPECT_TRUE(scene->chains().isFound(indexOf("Real_Obj_6_2.png")));
  EXPECT_EQ(state().score, 30);
}

// A second tap during the find pop finds nothing there and costs the miss.
TEST_F(SecondJudgeQuirks, ATapOnAnObjectInItsFindPopIsAMiss) {
  FollowupScene* scene = startSearchOf(10);
  tapObject("Real_Obj_10_5.png");
  ASSERT_EQ(scene->rightCount(), 1);
  advance(0.2);
  clearRecords();
  tapObject("Real_Obj_10_5.png");
  EXPECT_EQ(scene->rightCount(), 1);
  EXPECT_EQ(state().score, 5);
  EXPECT_EQ(count(effectsPlayed(), "wrong answer.mp3"), 1);
}

}  // namespace
}  // namespace followup_test
