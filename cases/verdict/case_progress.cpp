#include "cases/verdict/case_progress.h"

#include <string>

#include "app/game_state.h"
#include "app/settings_keys.h"
#include "platform/engine/context.h"
#include "platform/log/log.h"

namespace verdict {
namespace {

engine::SettingsStore& store() {
  return engine::context().store();
}

// Stores `value` under `key` and reads it back, so the game state holds what the store holds.
std::int32_t storeAndReadBack(const char* key, std::int32_t value) {
  store().setInt(key, value);
  return store().getInt(key);
}

std::int32_t& copyOf(Copy copy, std::int32_t& first, std::int32_t& second) {
  return copy == Copy::Second ? second : first;
}

void logWithValue(std::string_view format, std::int32_t value) {
  // The formats come from the tables and carry one %d each.
  const std::string text(format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  engine::log(text.c_str(), value);
#pragma GCC diagnostic pop
}

// One rung: raise its flag, apply its steps, store the copy it moves, read it back, log, flush.
void runRung(const RewardRung& rung, std::int32_t& flag, std::int32_t& copy) {
  flag = 1;
  app::GameState& state = app::gameState();
  applyRewardSteps(rung.steps, state.getRewords_1, state.getRewords_2);
  copy = storeAndReadBack(settings_keys::kGetRewords, copy);
  logWithValue(rung.log, copy);
  store().flush();
  if (rung.logAgainAfterFlush) logWithValue(rung.log, copy);
}

}  // namespace

void unlockAfterCase(int caseNumber) {
  app::GameState& state = app::gameState();
  if (state.Current_Level_Int != caseNumber) return;
  state.Level = storeAndReadBack(settings_keys::kGetLevel, caseNumber);
  engine::log("%d", state.Level);
  const int next = caseNumber >= kLastCase ? 1 : caseNumber + 1;
  state.Current_Level_Int = storeAndReadBack(settings_keys::kGetCurrentLevel, next);
  engine::log("Current_Level_Int==================%d", state.Current_Level_Int);
  store().flush();
}

void addHintBonus(const StarTier& tier) {
  if (tier.hintBonus == 0) return;
  app::GameState& state = app::gameState();
  state.HINTS = saturatingAdd(state.HINTS, tier.hintBonus);
  store().setInt(settings_keys::kGetHint, state.HINTS);
  if (tier.flush) store().flush();
}

void applyRewardSteps(std::span<const RewardStep> steps, std::int32_t& first,
                      std::int32_t& second) {
  for (const RewardStep& step : steps) {
    if (step.test != Copy::None && copyOf(step.test, first, second) != step.equals) continue;
    std::int32_t& target = copyOf(step.target, first, second);
    if (step.onlyRaises && target >= step.value) continue;
    target = step.value;
  }
}

void runStar3Reward(const VerdictTable& table) {
  app::GameState& state = app::gameState();
  runRung(table.star3, state.Set_reword_1, state.getRewords_1);
}

void runStar5Reward(const VerdictTable& table) {
  app::GameState& state = app::gameState();
  runRung(table.star5, state.Set_reword_2, state.getRewords_2);
}

}  // namespace verdict
