/*
 * Configures case 7's third scene: an assembly puzzle, a culprit on the left, and reward steps
 * that continue case 6's.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 15, .target = Copy::First, .value = 17},
    {.test = Copy::First, .equals = 17, .target = Copy::First, .value = 19}};
// 15, 17 and 18 are exactly the totals case 6's kStar5 writes; each gains 3, so 18 becomes 21.
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 15, .target = Copy::Second, .value = 18},
    {.test = Copy::Second, .equals = 17, .target = Copy::Second, .value = 20},
    {.test = Copy::Second, .equals = 18, .target = Copy::Second, .value = 21}};

}  // namespace

extern const VerdictTable kVerdictCase7;
// Suspects, clues and layers match case 3's, the other assembly puzzle, so a change to that layout
// concerns both tables. culprit names a side, so swapping the suspect pictures means changing it
// too.
const VerdictTable kVerdictCase7{
    .caseNumber = 7,
    .miniGame = {MiniGameKind::AssemblyPuzzle, 6, "Puzzle_Bg.png", "Wrecking-Tool.png", ""},
    .leftSuspect = "Guilty_Men_1.png",
    .rightSuspect = "Guilty_Men_2.png",
    .culprit = Side::Left,
    .clues = {"Guilty_Left_Hand.png", "Guilty_Tattoo.png", "Guilty_Cap.png"},
    .retry = Retry::SameScene,
    .completionCase = 3,
    .hudZ = 10,
    .clueZ = 10,
    .jailZ = 9,
    .pauseZ = {.backdrop = 1, .panel = 95, .title = 100, .menu = 100},
    .secondClickAfterUnlock = true,
    .mapDelaySeconds = 10,
    .star3 = {kStar3, "getRewords_1=%d"},
    .star5 = {kStar5, "getRewords_2=%d"},
};

}  // namespace verdict
