#pragma once

#include <cstdint>

// Process-wide game state shared by every screen. Plain globals on purpose: every screen reads and
// writes them by these names. Values at load are restored by resetGameState(), which tests call so
// that no run leaks into the next.

extern std::int32_t HINTS;              // hint stock, persisted as "Get Hint"
extern std::int32_t sound;              // 1 sound on, 0 off; lasts one run
extern std::int32_t score;              // score of the running search scene
extern std::int32_t Level;              // last case finished in order (0..12), "Get_Level"
extern std::int32_t Current_Level_Int;  // next case to finish (1..12), "Get_Current_Level"
extern std::int32_t star;               // star tier of the last score board
extern std::int32_t getRewords_1;       // first copy of the reward total, "get_Rewords"
extern std::int32_t getRewords_2;       // second copy, same key
extern std::int32_t Set_reword_1;       // last score board advanced copy 1
extern std::int32_t Set_reword_2;       // last score board advanced copy 2
extern std::int32_t negativecount;      // hit mark of one judged touch
extern std::int32_t rightcount;         // right count of the searches that keep it globally

// Completion flags written by the third scenes (there is no flag for case 7).
extern std::int32_t Complete_Level_1;
extern std::int32_t Complete_Level_2;
extern std::int32_t Complete_Level_3;
extern std::int32_t Complete_Level_4;
extern std::int32_t Complete_Level_5;
extern std::int32_t Complete_Level_6;
extern std::int32_t Complete_Level_8;
extern std::int32_t Complete_Level_9;
extern std::int32_t Complete_Level_10;

// The values at load that are not 0.
inline constexpr std::int32_t kHintsAtLoad = 5;
inline constexpr std::int32_t kSoundAtLoad = 1;
inline constexpr std::int32_t kCurrentLevelAtLoad = 1;

inline constexpr std::int32_t kLastCase = 12;

void resetGameState();

// a + b clamped to the int32 range: hint and score arithmetic never wraps around.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b);
