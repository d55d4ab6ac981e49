#pragma once

namespace engine {
class SettingsStore;
}
namespace app {
struct GameState;
}

// The persisted progress as the start event handles it.

// True when the store lacks the "isRunMoreThanOnce" mark (or holds false). A mark of a kind the
// game does not read (text, a fraction) still counts as an earlier run.
bool isFirstRun(const engine::SettingsStore& store);

// Writes the five first-run keys (the hint stock from `state`) and flushes. "get_Hints" stays
// absent.
void writeFirstRunDefaults(engine::SettingsStore& store, const app::GameState& state);

// Loads Level, Current_Level_Int, both reward copies and HINTS into `state`, logging each value.
// Out-of-range values are mended in memory only (nothing is written): Level outside 0..12 becomes
// 0, Current_Level_Int outside 1..12 becomes Level + 1 (1 after case 12), HINTS below 0 becomes 0.
// A key holding a value the game does not read (6.0, text, ...) gives that key's first-run value
// (Current_Level_Int: Level + 1, as for a value out of range); the value stays in the store.
void loadProgress(const engine::SettingsStore& store, app::GameState& state);
