#pragma once

#include <cstdint>

// The values at load that are not 0.
inline constexpr std::int32_t kHintsAtLoad = 5;
inline constexpr std::int32_t kSoundAtLoad = 1;
inline constexpr std::int32_t kCurrentLevelAtLoad = 1;

inline constexpr std::int32_t kLastCase = 12;

namespace app {

// The game state every screen shares, under the names the screens use. A fresh object holds the
// values at load; the application owns the one of its run, and each test gets its own.
struct GameState {
  std::int32_t HINTS = kHintsAtLoad;  // hint stock, persisted as "Get Hint"
  std::int32_t sound = kSoundAtLoad;  // 1 sound on, 0 off; lasts one run
  std::int32_t score = 0;             // score of the running search scene
  std::int32_t Level = 0;             // last case finished in order (0..12), "Get_Level"
  // Next case to finish (1..12), "Get_Current_Level".
  std::int32_t Current_Level_Int = kCurrentLevelAtLoad;
  std::int32_t star = 0;           // star tier of the last score board
  std::int32_t getRewords_1 = 0;   // first copy of the reward total, "get_Rewords"
  std::int32_t getRewords_2 = 0;   // second copy, same key
  std::int32_t Set_reword_1 = 0;   // last score board advanced copy 1
  std::int32_t Set_reword_2 = 0;   // last score board advanced copy 2
  std::int32_t negativecount = 0;  // hit mark of one judged touch
  std::int32_t rightcount = 0;     // right count of the searches that share it

  // Completion flags written by the third scenes (there is no flag for case 7).
  std::int32_t Complete_Level_1 = 0;
  std::int32_t Complete_Level_2 = 0;
  std::int32_t Complete_Level_3 = 0;
  std::int32_t Complete_Level_4 = 0;
  std::int32_t Complete_Level_5 = 0;
  std::int32_t Complete_Level_6 = 0;
  std::int32_t Complete_Level_8 = 0;
  std::int32_t Complete_Level_9 = 0;
  std::int32_t Complete_Level_10 = 0;

  // The completion flag of case `caseNumber`; none for 7, 11, 12 or a number that is not a case.
  std::int32_t* completionFlag(int caseNumber);
};

// Makes its game state the current one for as long as it lives; the one made before it is current
// again afterwards. The application holds one, and so can a test that runs no application.
class GameStateScope {
 public:
  GameStateScope();
  ~GameStateScope();
  GameStateScope(const GameStateScope&) = delete;
  GameStateScope& operator=(const GameStateScope&) = delete;

  GameState& state() { return state_; }

 private:
  GameState state_;
};

// The current game state. Calling it with none is a programming error and aborts with a clear
// message.
GameState& gameState();
bool hasGameState();

}  // namespace app

// a + b clamped to the int32 range: hint and score arithmetic never wraps around.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b);
