// The reward ladder: each case's star-3 and star-5 steps, the key they are stored under, their read
// back, logs and flushes, and the totals a whole run in order produces.

#include "app/settings_keys.h"
#include "cases/verdict/case_progress.h"
#include "map/reward_gate.h"
#include "platform/engine/context.h"
#include "tests/cases/verdict/verdict_test_support.h"

namespace verdict_test {
namespace {

struct LadderRow {
  int caseNumber;
  int star;  // 3 or 5
  int copy1Before;
  int copy2Before;
  int copy1After;
  int copy2After;
};

std::ostream& operator<<(std::ostream& out, const LadderRow& row) {
  return out << "case " << row.caseNumber << " star " << row.star << " from (" << row.copy1Before
             << ", " << row.copy2Before << ")";
}

class RewardSteps : public ::testing::TestWithParam<LadderRow> {};

TEST_P(RewardSteps, TurnTheTotalsAsTheLadderSays) {
  const LadderRow& row = GetParam();
  const verdict::VerdictTable& table = verdict::verdictTable(row.caseNumber);
  std::int32_t first = row.copy1Before;
  std::int32_t second = row.copy2Before;
  verdict::applyRewardSteps(row.star == 3 ? table.star3.steps : table.star5.steps, first, second);
  EXPECT_EQ(first, row.copy1After);
  EXPECT_EQ(second, row.copy2After);
}

INSTANTIATE_TEST_SUITE_P(
    Ladder, RewardSteps,
    ::testing::Values(
        // Case 1 raises a copy below its value to it (0 -> 2 at star 3, 0 -> 3 at star 5) and
        // never lowers one that stands at or above it: a replay keeps what later cases earned.
        LadderRow{1, 3, 0, 0, 2, 0}, LadderRow{1, 5, 2, 0, 2, 3}, LadderRow{1, 3, 1, 9, 2, 9},
        LadderRow{1, 3, 2, 0, 2, 0}, LadderRow{1, 5, 0, 3, 0, 3}, LadderRow{1, 3, 17, 0, 17, 0},
        LadderRow{1, 5, 17, 21, 17, 21},
        // Each step sees the one before it: case 2 turns 0 into 4, case 7 turns 15 into 21.
        LadderRow{2, 3, 0, 0, 4, 0}, LadderRow{7, 5, 0, 15, 0, 21}, LadderRow{4, 3, 6, 0, 8, 0},
        // Case 5 reaches copy 1 through copy 2.
        LadderRow{5, 3, 8, 12, 14, 12}, LadderRow{5, 5, 14, 12, 14, 15},
        // Case 6's either-copy tests.
        LadderRow{6, 5, 12, 0, 12, 18}, LadderRow{6, 5, 14, 3, 14, 17},
        LadderRow{6, 3, 0, 15, 17, 15},
        // Case 8 looks at copy 1 for copy 2; case 10's star 3 moves copy 2.
        LadderRow{8, 5, 20, 0, 20, 23}, LadderRow{10, 3, 0, 24, 0, 27},
        // No step starts from these totals.
        LadderRow{7, 3, 21, 21, 21, 21}, LadderRow{11, 5, 30, 30, 30, 30},
        LadderRow{12, 5, 0, 30, 0, 33}));

class RewardRungs : public VerdictTest {};

TEST_F(RewardRungs, StarThreeStoresCopyOneReadsItBackAndFlushes) {
  ctx();
  state().getRewords_1 = 6;
  verdict::runStar3Reward(verdict::verdictTable(4));
  EXPECT_EQ(state().Set_reword_1, 1);
  EXPECT_EQ(state().getRewords_1, 8);
  EXPECT_EQ(storeFileValues().value("get_Rewords", -1), 8);
  EXPECT_TRUE(logged("getRewords_1=8"));
}

TEST_F(RewardRungs, OddLogLinesOfCasesOneThreeAndFive) {
  ctx();
  verdict::runStar5Reward(verdict::verdictTable(1));
  EXPECT_EQ(count(logLines(), "getRewords_2=3"), 2) << "case 1 logs again after the flush";
  clearRecords();
  state().getRewords_2 = 3;
  verdict::runStar5Reward(verdict::verdictTable(3));
  EXPECT_TRUE(logged("getRewords=9")) << "3 -> 6 -> 9";
  clearRecords();
  state().getRewords_1 = 10;
  verdict::runStar3Reward(verdict::verdictTable(5));
  EXPECT_TRUE(logged("getRewords=12"));
}

TEST_F(RewardRungs, AnUnchangedTotalIsStillStoredAndFlushed) {
  ctx();
  state().getRewords_1 = 21;
  state().getRewords_2 = 21;
  verdict::runStar3Reward(verdict::verdictTable(7));
  EXPECT_EQ(storeFlushes(), 1);
  EXPECT_EQ(storeFileValues().value("get_Rewords", -1), 21);
}

// Case 1 played to its board through the scene: a first play earns 2 and then 3, a replay from a
// higher total keeps it, whatever the stars, and the map's reward gate stays open.
TEST_F(RewardRungs, ReplayingCaseOneNeverLowersTheTotal) {
  struct Row {
    int before;  // both copies, as a start loads them
    int scoreCarried;
    int keyAfter;
    int copy1After;
    int copy2After;
  };
  for (Row row : {Row{0, 100, 3, 2, 3}, Row{0, 60, 2, 2, 0}, Row{33, 100, 33, 33, 33},
                  Row{33, 60, 33, 33, 33}}) {
    SCOPED_TRACE("from " + std::to_string(row.before) + " with score " +
                 std::to_string(row.scoreCarried));
    state() = app::GameState{};  // each row starts from the values at load
    state().getRewords_1 = row.before;
    state().getRewords_2 = row.before;
    state().score = row.scoreCarried;
    startCase(1);
    reachCaseClose();
    tap(verdict::kNextPoint);
    advance(10.2);
    EXPECT_EQ(ctx().store().getInt(settings_keys::kGetRewords), row.keyAfter);
    EXPECT_EQ(state().getRewords_1, row.copy1After);
    EXPECT_EQ(state().getRewords_2, row.copy2After);
    if (row.before == 33) {
      EXPECT_TRUE(decideGate(12, state().getRewords_1, state().getRewords_2).openCase)
          << "case 12 locked again";
    }
    runScene(engine::Scene::create("empty"));
    frame();
  }
}

// Every case played once in order within one run: the key after each case.
TEST_F(RewardRungs, AWholeRunInOrderProducesTheKnownTotals) {
  ctx();
  const std::array<int, 12> fiveStars{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 30, 33};
  const std::array<int, 12> threeStars{2, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8};
  for (bool allFive : {true, false}) {
    state().getRewords_1 = 0;
    state().getRewords_2 = 0;
    for (int n = 1; n <= 12; ++n) {
      const verdict::VerdictTable& table = verdict::verdictTable(n);
      verdict::runStar3Reward(table);
      if (allFive) verdict::runStar5Reward(table);
      const auto expected = static_cast<std::size_t>(n - 1);
      EXPECT_EQ(ctx().store().getInt(settings_keys::kGetRewords),
                allFive ? fiveStars[expected] : threeStars[expected])
          << "case " << n << (allFive ? " with five stars" : " with three stars");
    }
  }
}

}  // namespace
}  // namespace verdict_test
