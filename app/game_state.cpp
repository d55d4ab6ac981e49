#include "app/game_state.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace app {

namespace {

// The live scopes' states, newest last; empty whenever no scope lives, so nothing outlives a test.
std::vector<GameState*>& liveStates() {
  static std::vector<GameState*> states;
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
  const Flag flag = kFlagOfCase[static_cast<std::size_t>(caseNumber)];
  return flag ? &(this->*flag) : nullptr;
}

GameStateScope::GameStateScope() {
  liveStates().push_back(&state_);
}

GameStateScope::~GameStateScope() {
  // Scopes may end in any order; the newest one still alive stays current.
  auto& states = liveStates();
  states.erase(std::find(states.begin(), states.end(), &state_));
}

GameState& gameState() {
  if (liveStates().empty()) {
    std::fputs("app::gameState(): no game state is current (make an app::GameStateScope first)\n",
               stderr);
    std::abort();
  }
  return *liveStates().back();
}

bool hasGameState() {
  return !liveStates().empty();
}

}  // namespace app

std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}
