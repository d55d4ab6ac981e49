/*
 * Taps icons and popups on an open map and checks which case becomes selected, what pops up, what
 * the progress label says and what is stored. Reward gates and label texts are driven by tables,
 * and single tests cover locked icons, stale popups and a window with unequal scales. Taps are
 * given in design points, and time is advanced afterwards so that the pop-in can finish before
 * scales are compared.
 */
#include <ostream>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "map_test_support.h"

namespace {

constexpr const char* kClick = "other button.mp3";

// The gate of each later case: a total at or below `notice` shows the notice, above `open` opens
// it.
struct Gate {
  // When `open` is larger than `notice`, the totals in between do neither. For case 6 (9 and 11),
  // 9 shows the notice, 10 and 11 do nothing and 12 opens the case.
  int caseNumber, notice, open;
};
// Indexed by case number, so entry 0 is an unused filler. A case's popup and its notice share the
// same point.
const engine::Point kPopupPoints[13] = {{},         {775, 380}, {651, 450}, {442, 520}, {616, 610},
                                        {250, 600}, {150, 600}, {150, 540}, {200, 400}, {150, 300},
                                        {150, 200}, {200, 170}, {400, 170}};
const Gate kGates[] = {{5, 9, 9},   {6, 9, 11},   {7, 13, 15},  {8, 15, 16},
                       {9, 18, 20}, {10, 21, 21}, {11, 24, 24}, {12, 26, 26}};

struct GateCase {
  Gate gate;
  const char* totals;
  int rewards1, rewards2;
  // What ends up in front of the map after the tap; both are false for totals in the gap.
  bool noticeShown, popupShown;
  // A low copy pops the notice even when a high one then puts the case popup in front of it.
  bool noticePopped() const { return rewards1 <= gate.notice || rewards2 <= gate.notice; }
};

// Builds rows right at the limits, where a wrong comparison would show. Case 5 gives 9/9 for the
// notice and 10/10 for opening.
std::vector<GateCase> gateCases() {
  std::vector<GateCase> cases;
  for (const Gate& g : kGates) {
    cases.push_back({g, "BothLow", g.notice, g.notice, true, false});
    cases.push_back({g, "BothFarBelow", 0, g.notice - 5, true, false});
    // Cases 6 to 9 have a gap. The row uses both of its ends, so case 7 (13 and 15) gets totals 14
    // and 15.
    if (g.open > g.notice) cases.push_back({g, "BothBetween", g.notice + 1, g.open, false, false});
    cases.push_back({g, "BothHigh", g.open + 1, g.open + 1, false, true});
    // One copy above `open` is enough to open the case, whichever of the two it is.
    cases.push_back({g, "FirstLowSecondHigh", g.notice, g.open + 1, false, true});
    cases.push_back({g, "FirstHighSecondLow", g.open + 1, g.notice, false, true});
  }
  return cases;
}

void PrintTo(const GateCase& c, std::ostream* out) {
  *out << "case " << c.gate.caseNumber << " totals " << c.rewards1 << "/" << c.rewards2;
}

// Joins case and totals into names such as Case6BothBetween, which stay unique because each case
// uses a totals label once.
std::string gateName(const testing::TestParamInfo<GateCase>& info) {
  return "Case" + std::to_string(info.param.gate.caseNumber) + info.param.totals;
}

class RewardGateTest : public MapTest, public testing::WithParamInterface<GateCase> {};

TEST_P(RewardGateTest, OpensTheCaseOrShowsTheNotice) {
  const GateCase& c = GetParam();
  const int n = c.gate.caseNumber;
  ASSERT_NE(openMapAt(11, 12), nullptr);
  // Set after the map is open, so the result shows that the gate reads the totals at the tap and
  // not at creation.
  state().getRewords_1 = c.rewards1;
  state().getRewords_2 = c.rewards2;
  clearRecords();
  tap(designPosition(*map->caseIcon(n)));
  advance(0.7);

  EXPECT_EQ(effectCount(kClick), 1);
  // selectedCase stays 0 unless the case opens, although the click sounds in each row.
  EXPECT_EQ(map->selectedCase, c.popupShown ? n : 0);
  EXPECT_EQ(map->casePopup(n)->zOrder(), c.popupShown ? 10000 : -1);
  EXPECT_EQ(map->notice(n)->zOrder(), c.noticeShown ? 10000 : -1);
  // The reward spot comes forward and the label moves onto it whatever the gate decides.
  EXPECT_EQ(map->rewardSpot(n)->zOrder(), 1000);
  EXPECT_EQ(map->rewardLabel()->position(), map->rewardSpot(n)->position());
  // Scale and z-order are checked apart: with one low and one high copy the notice grows to 0.6
  // but stays at -1, behind the map.
  EXPECT_FLOAT_EQ(map->notice(n)->scaleX(), c.noticePopped() ? 0.6f : 0.0f);
  engine::Sprite* shown = c.popupShown    ? map->casePopup(n)
                          : c.noticeShown ? map->notice(n)
                                          : nullptr;
  // Null for totals in the gap, where neither sprite has come forward.
  if (shown) {
    EXPECT_FLOAT_EQ(shown->scaleX(), 0.6f);
    EXPECT_EQ(designPosition(*shown), kPopupPoints[n]);
  }
}

// Five rows for each of eight cases plus four gap rows make 44 tests.
INSTANTIATE_TEST_SUITE_P(LaterCases, RewardGateTest, testing::ValuesIn(gateCases()), gateName);

struct LabelCase {
  const char* name;
  int caseNumber;
  int rewards1, rewards2;
  int setReward1, setReward2;
  const char* text;
  // Empty means the tap must not write the key at all.
  std::optional<int> stored;  // "get_Rewords" in the store afterwards
  // Expected lines in order. With both flags set the first copy is logged before the second, and
  // the second one stays in the store and the label.
  std::vector<std::string> logs;
};

void PrintTo(const LabelCase& c, std::ostream* out) {
  *out << c.name;
}

std::string labelName(const testing::TestParamInfo<LabelCase>& info) {
  return info.param.name;
}

const LabelCase kLabels[] = {
    {"Case1KeepsTheCreationText", 1, 4, 8, 0, 0, "4 / 3", std::nullopt, {}},
    {"Case3ShowsTheFirstCopy", 3, 4, 8, 0, 0, "4 / 9", std::nullopt, {}},
    {"Case9KeepsTheCreationText", 9, 25, 25, 0, 0, "25 / 3", std::nullopt, {}},
    {"FirstCopyResaved", 2, 5, 9, 1, 0, "5 / 6", 5, {"getRewords=5"}},
    {"SecondCopyResaved", 7, 3, 16, 0, 1, "16 / 21", 16, {"getRewords=16"}},
    {"Case4SecondCopyOverridesTheFirst", 4, 2, 6, 0, 1, "6 / 12", 6, {"getRewords=6"}},
    {"BothCopiesSecondWins", 12, 30, 40, 1, 1, "40 / 36", 40, {"getRewords=30", "getRewords=40"}},
};

class ProgressLabelTest : public MapTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(ProgressLabelTest, ShowsAndResavesTheCurrentCopyWithoutFlushing) {
  const LabelCase& c = GetParam();
  // Copies and flags are set before the map opens because the label gets its first text at
  // creation. Case 1 keeps that text, "4 / 3", while case 3 changes it to "4 / 9".
  state().getRewords_1 = c.rewards1;
  state().getRewords_2 = c.rewards2;
  state().Set_reword_1 = c.setReward1;
  state().Set_reword_2 = c.setReward2;
  ASSERT_NE(openMapAt(11, 12), nullptr);
  clearRecords();
  tap(designPosition(*map->caseIcon(c.caseNumber)));

  EXPECT_EQ(map->rewardLabel()->string(), c.text);
  if (c.stored) {
    EXPECT_EQ(ctx().store().getInt("get_Rewords"), *c.stored);
  } else {
    EXPECT_FALSE(ctx().store().contains("get_Rewords"));
  }
  std::vector<std::string> rewardLogs;
  for (const std::string& line : logLines()) {
    // rfind with position 0 matches only at the start of the line. The filter drops other output,
    // such as the touch-ended line.
    if (line.rfind("getRewords=", 0) == 0) rewardLogs.push_back(line);
  }
  EXPECT_EQ(rewardLogs, c.logs);
  EXPECT_EQ(storeFlushes(), 0);
  // The value can be read from the store but is absent from its file, since nothing has flushed
  // it.
  EXPECT_EQ(storeFileText().find("get_Rewords"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Copies, ProgressLabelTest, testing::ValuesIn(kLabels), labelName);

class MapTouchTest : public MapTest {};

// With no case done only case 1 is open, so icons 2 to 12 must give no click, selection, popup or
// label move.
TEST_F(MapTouchTest, LockedIconIsSilent) {
  ASSERT_NE(openMapAt(0, 1), nullptr);
  clearRecords();
  for (int n = 2; n <= 12; ++n) {
    tap(designPosition(*map->caseIcon(n)));
  }
  advance(0.7);
  EXPECT_TRUE(effectsPlayed().empty());
  EXPECT_EQ(map->selectedCase, 0);
  for (int n = 2; n <= 12; ++n) {
    EXPECT_EQ(map->casePopup(n)->scaleX(), 0.0f) << n;
    EXPECT_EQ(map->rewardSpot(n)->zOrder(), -1) << n;
  }
  EXPECT_EQ(map->rewardLabel()->position(), (engine::Point{0, 0}));
}

TEST_F(MapTouchTest, FirstCaseIconPopsItsPopupAndPulses) {
  ASSERT_NE(openMapAt(0, 1), nullptr);
  clearRecords();
  tap(756, 284);
  EXPECT_EQ(effectCount(kClick), 1);
  EXPECT_EQ(map->selectedCase, 1);
  // 0.25 s falls inside the icon's pulse; after another 0.5 s both the pulse and the pop-in have
  // ended.
  advance(0.25);
  EXPECT_GT(map->caseIcon(1)->scaleX(), 1.1f);  // mid-pulse
  advance(0.5);
  EXPECT_FLOAT_EQ(map->caseIcon(1)->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(map->casePopup(1)->scaleX(), 0.6f);
  EXPECT_EQ(designPosition(*map->casePopup(1)), (engine::Point{775, 380}));
  EXPECT_EQ(map->casePopup(1)->zOrder(), 10000);
}

TEST_F(MapTouchTest, PopupOfAnotherCaseThanTheSelectedDoesNothing) {
  ASSERT_NE(openMapAt(3, 4), nullptr);
  tap(618, 351);  // case 2
  advance(0.7);
  // The point avoids every icon, so the later tap cannot select case 2 again and only popup 2
  // could answer it.
  const std::optional<engine::Point> onPopup2 = pointOnlyIn(*map->casePopup(2));
  ASSERT_TRUE(onPopup2);
  tap(437, 445);  // case 3 is selected now; popup 2 still lies where it was, behind the map
  advance(0.7);
  ASSERT_EQ(map->selectedCase, 3);
  tap(onPopup2->x, onPopup2->y);
  // Longer than the 0.5 s between a popup tap and the briefing, so a briefing started by mistake
  // would be there.
  advance(0.6);
  EXPECT_EQ(find("Crime_Bg.png"), nullptr);
  EXPECT_FALSE(map->isScheduled(&Map_View::Crime_View));
}

TEST_F(MapTouchTest, GapTotalsKeepTheEarlierCaseSelectedAndItsPopupLive) {
  state().getRewords_1 = 10;
  state().getRewords_2 = 10;
  ASSERT_NE(openMapAt(11, 12), nullptr);
  tap(618, 530);  // case 4: no gate
  advance(0.7);
  // Found while popup 4 is in front, then used again after the tap on case 6 to show that the
  // popup still answers.
  const std::optional<engine::Point> onPopup4 = pointOnlyIn(*map->casePopup(4));
  ASSERT_TRUE(onPopup4);
  tap(144, 545);  // case 6: 10 lies between its thresholds
  advance(0.7);
  // 10 is above case 6's notice limit of 9 but not above its opening limit of 11, so the tap
  // leaves the earlier selection alone.
  EXPECT_EQ(map->selectedCase, 4);
  EXPECT_EQ(map->casePopup(6)->zOrder(), -1);
  EXPECT_EQ(map->notice(6)->zOrder(), -1);
  tap(onPopup4->x, onPopup4->y);
  advance(0.6);
  EXPECT_NE(find("Crime_Bg.png"), nullptr);
  EXPECT_NE(find("Case_4.png"), nullptr);
}

TEST_F(MapTouchTest, TouchEndedLogsThePoint) {
  ASSERT_NE(openMapAt(0, 1), nullptr);
  tap(100, 200);
  EXPECT_TRUE(logged("X==>100.000000,Y==200.000000"));
}

// The map scales every point to the window; pulses and pop-ins use the mean of the two scales.
class WideMapTest : public MapTest {
 protected:
  // Against the 1024 by 768 design this gives unequal scales: 1280 / 1024 = 1.25 across and 720 /
  // 768 = 0.9375 up.
  void SetUp() override { useWindow(1280, 720); }
};

TEST_F(WideMapTest, IconTapPopsThePopupAtItsDesignPointWithTheMeanScale) {
  ASSERT_NE(openMapAt(0, 1), nullptr);
  // The mean is 1.09375, so a popup ends at 0.6 * 1.09375 = 0.65625 on both axes and keeps its
  // proportions.
  const float mean = (1.25f + 0.9375f) / 2;
  EXPECT_EQ(designPosition(*map->caseIcon(1)), (engine::Point{756, 284}));
  tap(756, 284);
  advance(0.7);
  EXPECT_EQ(map->selectedCase, 1);
  EXPECT_FLOAT_EQ(map->caseIcon(1)->scaleX(), mean);
  EXPECT_FLOAT_EQ(map->casePopup(1)->scaleX(), 0.6f * mean);
  EXPECT_FLOAT_EQ(map->casePopup(1)->scaleY(), 0.6f * mean);
  const engine::Point popup = designPosition(*map->casePopup(1));
  // A small tolerance absorbs float rounding from scaling the point to the window and back.
  EXPECT_NEAR(popup.x, 775.0f, 0.01f);
  EXPECT_NEAR(popup.y, 380.0f, 0.01f);
}

}  // namespace
