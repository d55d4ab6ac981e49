#pragma once

// What the case close writes to the settings store: the case unlock, the hint bonus of the star
// tiers and the two rungs of the reward ladder. Each write is read back into the game state
// and logged.

#include <cstdint>
#include <span>

#include "cases/verdict/verdict_table.h"

namespace verdict {

// The unlock after a correct arrest in case `caseNumber`: only when it is the next case to finish
// (Current_Level_Int), Level becomes the case and Current_Level_Int the case after it (1 after the
// last); both are stored, read back, logged and flushed. A replay writes nothing.
void unlockAfterCase(int caseNumber);

// One star tier of the count-up.
struct StarTier {
  int count = 0;       // counter value that reaches the tier
  int star = 0;        // tier number, 1..5
  int hintBonus = 0;   // hints added at this tier
  bool flush = false;  // whether the hint write is flushed here (the +1 writes wait for the +3)
};
inline constexpr StarTier kStarTiers[] = {
    {.count = 5, .star = 1},
    {.count = 30, .star = 2},
    {.count = 50, .star = 3, .hintBonus = 1},
    {.count = 70, .star = 4, .hintBonus = 1},
    {.count = 90, .star = 5, .hintBonus = 3, .flush = true},
};

// HINTS + bonus, stored under "Get Hint"; flushed only when the tier says so.
void addHintBonus(const StarTier& tier);

// The ladder's steps applied in order to the two copies.
void applyRewardSteps(std::span<const RewardStep> steps, std::int32_t& first, std::int32_t& second);

// Star 3: Set_reword_1 = 1, the case's star-3 steps, copy 1 stored under "get_Rewords", read back,
// logged, flushed. Star 5: the same for Set_reword_2 and copy 2.
void runStar3Reward(const VerdictTable& table);
void runStar5Reward(const VerdictTable& table);

}  // namespace verdict
