/*
 * Configures case 8's third scene: a fingerprint scan, a culprit on the left, and reward steps
 * that continue case 7's.
 */
#include "cases/verdict/verdict_table.h"

namespace verdict {
namespace {

// 17 and 19 are the totals case 7's kStar3 writes.
constexpr RewardStep kStar3[] = {
    {.test = Copy::First, .equals = 17, .target = Copy::First, .value = 19},
    {.test = Copy::First, .equals = 19, .target = Copy::First, .value = 21}};
// The middle step reads First but writes Second: 20 in First puts 23 in Second, a total that case
// 9's kStar5 tests.
constexpr RewardStep kStar5[] = {
    {.test = Copy::Second, .equals = 18, .target = Copy::Second, .value = 21},
    {.test = Copy::First, .equals = 20, .target = Copy::Second, .value = 23},
    {.test = Copy::Second, .equals = 21, .target = Copy::Second, .value = 24}};

}  // namespace

extern const VerdictTable kVerdictCase8;
const VerdictTable kVerdictCase8{
    .caseNumber = 8,
    .miniGame = {MiniGameKind::FingerprintScan, 0, "inv_bg.png", "Real_Obj_8_4.png", ""},
    .leftSuspect = "Guilty_Men_2.png",
    .rightSuspect = "Guilty_Men_4.png",
    .culprit = Side::Left,
    .clues = {"Guilty_Right_Hand.png", "Guilty_Green_Eye.png", "Guilty_T-shirt_Symbol.png"},
    .retry = Retry::SecondScene,
    .completionCase = 8,
    .pauseZ = {.backdrop = 10, .panel = 95, .title = 100, .menu = 100},
    .mapDelaySeconds = 10,
    .star3 = {kStar3, "getRewords_1=%d"},
    .star5 = {kStar5, "getRewords_2=%d"},
};

}  // namespace verdict
