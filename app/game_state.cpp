/*
 * Keeps track of which GameState is current and supplies the clamped addition used on its
 * counters. A GameStateScope enters its own state_ into the list behind liveStates() when made and
 * takes it out when destroyed, and gameState() reads the current entry. A scope must therefore
 * exist before gameState() is called, while hasGameState() can be asked at any time.
 */
#include "app/game_state.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/engine/live_scopes.h"

namespace app {

namespace {

engine::LiveScopes<GameState>& liveStates() {
  static engine::LiveScopes<GameState> states;
  return states;
}

}  // namespace

std::int32_t* GameState::completionFlag(int caseNumber) {
  using Flag = std::int32_t GameState::*;
  // Row n is case n's own flag; cases 7, 11 and 12 have none.
  static constexpr std::array<Flag, kLastCase + 1> kFlagOfCase = {
      nullptr,  // no case 0
      &GameState::Complete_Level_1,
      &GameState::Complete_Level_2,
      &GameState::Complete_Level_3,
      &GameState::Complete_Level_4,
      &GameState::Complete_Level_5,
      &GameState::Complete_Level_6,
      nullptr,  // 7
      &GameState::Complete_Level_8,
      &GameState::Complete_Level_9,
      &GameState::Complete_Level_10,
      nullptr,  // 11
      nullptr,  // 12
  };
  if (caseNumber < 1 || caseNumber > kLastCase) return nullptr;
  // The range check above must come first, since a negative number would turn into a huge index
  // here. Case 8 picks row 8, and the result points into this object, so it must not outlive it.
  const Flag flag = kFlagOfCase[static_cast<std::size_t>(caseNumber)];
  return flag ? &(this->*flag) : nullptr;
}

GameStateScope::GameStateScope() {
  liveStates().enter(state_);
}

GameStateScope::~GameStateScope() {
  liveStates().leave(state_);
}

GameState& gameState() {
  GameState* current = liveStates().current();
  if (!current) {
    std::fputs("app::gameState(): no game state is current (make an app::GameStateScope first)\n",
               stderr);
    std::abort();
  }
  return *current;
}

bool hasGameState() {
  return liveStates().current() != nullptr;
}

}  // namespace app

std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  // Added in 64 bits, where two int32 values cannot overflow: 2147483647 + 1 gives 2147483648 and
  // is clamped back to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}
