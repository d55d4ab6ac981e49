/*
 * Supplies the constants behind case 10's third scene: a fingerprint scan, a line-up with the
 * culprit on the left, and two reward ladders.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

// The First totals tested here, 22 and 23, are the ones case 9's kStar3 writes.
constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 22, .target = Copy::First, .value = 24},
    {.test = Copy::First, .equals = 23, .target = Copy::First, .value = 25},
    {.test = Copy::Second, .equals = 24, .target = Copy::Second, .value = 27}};
// Each step adds 3, so 26 becomes 29. The 23, 26 and 27 come from case 9's kStar5; a total changed
// there must change here too.
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 22, .target = Copy::Second, .value = 25},
    {.test = Copy::Second, .equals = 23, .target = Copy::Second, .value = 26},
    {.test = Copy::Second, .equals = 26, .target = Copy::Second, .value = 29},
    {.test = Copy::Second, .equals = 27, .target = Copy::Second, .value = 30}};

}  // namespace

// A const at namespace scope is private to its file by default; this declaration gives the table
// the external linkage that verdictTable needs.
extern const VerdictTable kVerdictCase10;
const VerdictTable kVerdictCase10{
    .caseNumber = 10,
    .miniGame = {MiniGameKind::FingerprintScan, 0, "inv_bg.png", "Real_Obj_10_4.png", ""},
    .leftSuspect = "Guilty_Men_2.png",
    .rightSuspect = "Guilty_Men_1.png",
    .culprit = Side::Left,
    .clues = {"Guilty_Right_Hand.png", "Guilty_Green_Eye.png", "Guilty_T-shirt_Symbol.png"},
    .retry = Retry::SecondScene,
    .completionCase = 10,
    .pauseZ = {.backdrop = 10, .panel = 100, .title = 100, .menu = 100},
    .mapDelaySeconds = 10,
    .star3 = {kStar3, "getRewords_1=%d"},
    .star5 = {kStar5, "getRewords_2=%d"},
};

}  // namespace verdict
