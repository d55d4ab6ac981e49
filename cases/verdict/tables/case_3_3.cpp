/*
 * Configures case 3's third scene: an assembly puzzle, a culprit on the left, and the next reward
 * steps.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

// Tests 2 and 4, the totals case 2's kStar3 writes, and adds 2 to each.
constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 2, .target = Copy::First, .value = 4},
    {.test = Copy::First, .equals = 4, .target = Copy::First, .value = 6}};
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 3, .target = Copy::Second, .value = 6},
    {.test = Copy::Second, .equals = 6, .target = Copy::Second, .value = 9}};

}  // namespace

extern const VerdictTable kVerdictCase3;
// AssemblyPuzzle makes VerdictScene::init build the HUD bars ahead of the line-up. jailZ is one
// below clueZ, so the jail stays under the clues, the ticks and the arrest buttons.
const VerdictTable kVerdictCase3{
    .caseNumber = 3,
    .miniGame = {MiniGameKind::AssemblyPuzzle, 15, "Puzzle_Bg.png", "Receipt.png", ""},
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
    .share = true,
    .star3 = {kStar3, "getRewords_1=%d"},
    .star5 = {kStar5, "getRewords=%d"},
};

}  // namespace verdict
