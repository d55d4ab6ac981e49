#include "app/game_state.h"

#include <initializer_list>
#include <limits>

std::int32_t HINTS = kHintsAtLoad;
std::int32_t sound = kSoundAtLoad;
std::int32_t score = 0;
std::int32_t Level = 0;
std::int32_t Current_Level_Int = kCurrentLevelAtLoad;
std::int32_t star = 0;
std::int32_t getRewords_1 = 0;
std::int32_t getRewords_2 = 0;
std::int32_t Set_reword_1 = 0;
std::int32_t Set_reword_2 = 0;
std::int32_t negativecount = 0;
std::int32_t rightcount = 0;
std::int32_t Complete_Level_1 = 0;
std::int32_t Complete_Level_2 = 0;
std::int32_t Complete_Level_3 = 0;
std::int32_t Complete_Level_4 = 0;
std::int32_t Complete_Level_5 = 0;
std::int32_t Complete_Level_6 = 0;
std::int32_t Complete_Level_8 = 0;
std::int32_t Complete_Level_9 = 0;
std::int32_t Complete_Level_10 = 0;

void resetGameState() {
  HINTS = kHintsAtLoad;
  sound = kSoundAtLoad;
  Current_Level_Int = kCurrentLevelAtLoad;
  for (std::int32_t* zeroAtLoad :
       {&score, &Level, &star, &getRewords_1, &getRewords_2, &Set_reword_1, &Set_reword_2,
        &negativecount, &rightcount, &Complete_Level_1, &Complete_Level_2, &Complete_Level_3,
        &Complete_Level_4, &Complete_Level_5, &Complete_Level_6, &Complete_Level_8,
        &Complete_Level_9, &Complete_Level_10}) {
    *zeroAtLoad = 0;
  }
}

std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}
