/*
 * Configures case 2's third scene: a fingerprint scan, a culprit on the left, and reward steps
 * that follow case 1's.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

// 2 is the total case 1's step writes, and 0 is a copy that has no reward yet.
constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 0, .target = Copy::First, .value = 2},
    {.test = Copy::First, .equals = 2, .target = Copy::First, .value = 4}};
// Case 3's kStar5 tests 3 and 6, the two totals written here, so they have to stay equal.
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 0, .target = Copy::Second, .value = 3},
    {.test = Copy::Second, .equals = 3, .target = Copy::Second, .value = 6}};

}  // namespace

extern const VerdictTable kVerdictCase2;
// nextZ puts the Next buttons at 15, above the arrest buttons at 10.
const VerdictTable kVerdictCase2{
    .caseNumber = 2,
    .miniGame = {MiniGameKind::FingerprintScan, 0, "Puzzle_Bg.png", "Real_Obj_2_3.png", ""},
    .leftSuspect = "Guilty_Men_2.png",
    .rightSuspect = "Guilty_Men_1.png",
    .culprit = Side::Left,
    .clues = {"Guilty_Right_Hand.png", "Guilty_Green_Eye.png", "Guilty_T-shirt_Symbol.png"},
    .retry = Retry::SecondScene,
    .completionCase = 2,
    .nextZ = 15,
    .pauseZ = {.backdrop = 10, .panel = 95, .title = 100, .menu = 100},
    .secondClickAfterUnlock = true,
    .share = true,
    .star3 = {kStar3, "getRewords_1=%d"},
    .star5 = {kStar5, "getRewords_2=%d"},
};

}  // namespace verdict
