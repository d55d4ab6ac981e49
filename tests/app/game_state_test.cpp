/*
 * Checks the life of the game state: its values when fresh, the flag each case number leads to,
 * and which state is current as scopes and application objects come and go. dirty() and
 * expectValuesAtLoad() work as a pair, the first moving the fields away from the values that the
 * second asks for. The tests share one process-wide current state, so each must leave none behind
 * for the checks of hasGameState() to hold.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "app/game_application.h"
#include "app/game_state.h"
#include "harness/game_test.h"

namespace {

// Every value a screen may leave behind, so that none can be missed by a fresh start.
void dirty(app::GameState& state) {
  state.HINTS = 0;
  state.sound = 0;
  state.score = 70;
  state.Level = 5;
  state.Current_Level_Int = 6;
  state.star = 3;
  state.getRewords_1 = state.getRewords_2 = 9;
  state.Set_reword_1 = state.Set_reword_2 = 1;
  state.negativecount = state.rightcount = 4;
  // Some case numbers have no flag and give null, so the pointer is tested before it is written
  // through.
  for (int caseNumber = 1; caseNumber <= kLastCase; ++caseNumber) {
    if (std::int32_t* flag = state.completionFlag(caseNumber)) *flag = 1;
  }
}

// A field added to dirty() needs its line here too, or a value left over in it goes unnoticed.
void expectValuesAtLoad(app::GameState& state) {
  EXPECT_EQ(state.HINTS, 5);
  EXPECT_EQ(state.sound, 1);
  EXPECT_EQ(state.Current_Level_Int, 1);
  for (std::int32_t value :
       {state.score, state.Level, state.star, state.getRewords_1, state.getRewords_2,
        state.Set_reword_1, state.Set_reword_2, state.negativecount, state.rightcount}) {
    EXPECT_EQ(value, 0);
  }
  for (int caseNumber = 1; caseNumber <= kLastCase; ++caseNumber) {
    if (const std::int32_t* flag = state.completionFlag(caseNumber)) {
      EXPECT_EQ(*flag, 0) << "case " << caseNumber;
    }
  }
}

// The state is dirtied first, so the check passes only if the assignment resets the fields.
TEST(GameState, AFreshStateHoldsTheValuesAtLoad) {
  app::GameState state;
  dirty(state);
  state = app::GameState{};
  expectValuesAtLoad(state);
}

// Compares addresses, not values: all flags start at 0, so two numbers that led to the same flag
// would look right by value. 7, 11 and 12 have no flag, and 0, 13 and -1 must give null as well.
TEST(GameState, EachCaseNumberNamesItsOwnCompletionFlag) {
  app::GameState state;
  struct Row {
    int caseNumber;
    std::int32_t* flag;
  };
  for (Row row : {Row{1, &state.Complete_Level_1}, Row{2, &state.Complete_Level_2},
                  Row{3, &state.Complete_Level_3}, Row{4, &state.Complete_Level_4},
                  Row{5, &state.Complete_Level_5}, Row{6, &state.Complete_Level_6}, Row{7, nullptr},
                  Row{8, &state.Complete_Level_8}, Row{9, &state.Complete_Level_9},
                  Row{10, &state.Complete_Level_10}, Row{11, nullptr}, Row{12, nullptr},
                  Row{0, nullptr}, Row{13, nullptr}, Row{-1, nullptr}}) {
    EXPECT_EQ(state.completionFlag(row.caseNumber), row.flag) << "case " << row.caseNumber;
  }
}

// The scopes are held by pointer so that middle can end before inner, which plain locals could not
// do. When inner ends, the current state must go back to outer and not to the middle one already
// destroyed.
TEST(GameState, ANewScopeIsCurrentAndScopesMayEndOutOfOrder) {
  auto outer = std::make_unique<app::GameStateScope>();
  EXPECT_EQ(&app::gameState(), &outer->state());
  auto middle = std::make_unique<app::GameStateScope>();
  auto inner = std::make_unique<app::GameStateScope>();
  EXPECT_EQ(&app::gameState(), &inner->state());
  middle.reset();  // not the current one: inner stays current, then outer follows it
  EXPECT_EQ(&app::gameState(), &inner->state());
  inner.reset();
  EXPECT_EQ(&app::gameState(), &outer->state());
  outer.reset();
  EXPECT_FALSE(app::hasGameState());
}

// What one run of the game leaves in its state never reaches the next application object.
TEST(GameState, EachApplicationObjectBringsAFreshState) {
  // A state left by an earlier test would make the later checks meaningless, so the test stops
  // here.
  ASSERT_FALSE(app::hasGameState());
  {
    const auto first = makeGameApplication();
    dirty(app::gameState());
  }
  EXPECT_FALSE(app::hasGameState()) << "the state ends with its application";
  const auto second = makeGameApplication();
  expectValuesAtLoad(app::gameState());
}

// The call runs in a child process, so its abort does not end the test program; the text is
// matched against what the child writes to stderr.
TEST(GameStateDeathTest, AskingWithNoStateAbortsWithAClearMessage) {
  ASSERT_FALSE(app::hasGameState());
  EXPECT_DEATH(app::gameState(), "no game state is current");
}

// The game tests' fixture: its application's state is current from the fixture's making on.
class FixtureState : public harness::GameTest {};

TEST_F(FixtureState, IsCurrentBeforeAndAfterTheStartEvent) {
  app::GameState* before = &app::gameState();
  expectValuesAtLoad(*before);
  ASSERT_TRUE(start());
  EXPECT_EQ(&app::gameState(), before) << "the start event loads into the same state";
  EXPECT_EQ(&state(), before);
}

}  // namespace
