#include "app/progress.h"

#include "app/game_state.h"
#include "app/settings_keys.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"

namespace {

bool inRange(std::int32_t value, std::int32_t low, std::int32_t high) {
  return value >= low && value <= high;
}

// A store written by a broken or tampered build may hold values that would lock the player out for
// good (no case unlocks unless Current_Level_Int names a case). Mend them in memory; the next
// regular save writes good values again.
void mendLoadedProgress(app::GameState& state) {
  if (!inRange(state.Level, 0, kLastCase)) {
    engine::log("Get_Level %d is out of range, using 0", state.Level);
    state.Level = 0;
  }
  if (!inRange(state.Current_Level_Int, 1, kLastCase)) {
    const std::int32_t next = state.Level >= kLastCase ? 1 : state.Level + 1;
    engine::log("Current_Level_Int %d is out of range, using %d", state.Current_Level_Int, next);
    state.Current_Level_Int = next;
  }
  if (state.HINTS < 0) {
    engine::log("Get Hint %d is below 0, using 0", state.HINTS);
    state.HINTS = 0;
  }
}

}  // namespace

bool isFirstRun(const engine::SettingsStore& store) {
  // An odd mark is still a mark of an earlier run: writing the defaults now would undo its
  // progress.
  return !store.getBool(settings_keys::kIsRunMoreThanOnce) &&
         !store.holdsOddValue(settings_keys::kIsRunMoreThanOnce);
}

void writeFirstRunDefaults(engine::SettingsStore& store, const app::GameState& state) {
  store.setBool(settings_keys::kIsRunMoreThanOnce, true);
  store.setInt(settings_keys::kGetLevel, 0);
  store.setInt(settings_keys::kGetCurrentLevel, 1);
  store.setInt(settings_keys::kGetHint, state.HINTS);
  store.setInt(settings_keys::kGetRewords, 0);
  store.flush();
}

void loadProgress(const engine::SettingsStore& store, app::GameState& state) {
  // In load order. Both reward copies come from the same key, and the second logs under the
  // first's text: log readers expect exactly these lines.
  struct LoadedValue {
    std::int32_t& field;
    const char* key;
    const char* logText;  // logged with the loaded value right after it
    // Used when the key holds a value the game does not read: the first-run value, except for
    // Current_Level_Int, which is left out of range so that the mend below follows Level.
    std::int32_t whenOdd;
  };
  const LoadedValue values[] = {
      {state.Level, settings_keys::kGetLevel, "Get_Level=======", 0},
      {state.Current_Level_Int, settings_keys::kGetCurrentLevel, "Current_Level_Int===", 0},
      {state.getRewords_1, settings_keys::kGetRewords, "get_Rewords_1=======", 0},
      {state.getRewords_2, settings_keys::kGetRewords, "get_Rewords_1=======", 0},
      {state.HINTS, settings_keys::kGetHint, "Extra Hint===================", kHintsAtLoad},
  };
  for (const LoadedValue& value : values) {
    value.field = store.getInt(value.key);
    if (store.holdsOddValue(value.key)) value.field = value.whenOdd;
    engine::log("%s%d", value.logText, value.field);
  }
  mendLoadedProgress(state);
}
